#!/usr/bin/env bash
# Measures Orvane's performance side by side, in one run: every benchmark's ratio to real
# time, the renderer's speed-up over the reference model at each rate, a still source's over
# a moving one, what aligned interpolation costs beside the default, what processBlock adds
# to the renderer in BINAURAL HQ, the preparation times (the aligned form's too), the SOFA
# converter, and a 60 s binaural render with orvane-host against ffmpeg's sofalizer on the
# same generated file. Each figure is the min and median of several runs,
# on one core (the last one, or BENCH_CPU) so that both programs get the same; the converter,
# which resamples on several threads, is timed both on every core and on that one.
# Then many instances in one process (1, 16 and 64 at 48, 96 and 192 kHz, BINAURAL HQ on
# and off, each configuration in a fresh process): time to first block and the memory held.
#   scripts/bench.sh [RUNS] [--instances-only] [--stress SECONDS] [--ardour] [--head-tracking]
#     RUNS               runs per figure (default 5)
#     --instances-only   only the many-instance figures
#     --stress SECONDS   also the stress program's settled heap (tests/stress, under Xvfb)
#     --ardour           also 32 tracks of BINAURAL HQ in headless Ardour 7 at 96 kHz
#                        (scripts/ardour-many-tracks.sh: its peak memory and export time)
#     --head-tracking    also the time from a head tracker's OSC packet to the binaural
#                        filters it moves, 200 packets in blocks of 128 and 512 paced in real
#                        time (bench/HeadTrackingLatencyMain.cpp), on every core: the
#                        receiver's thread wakes beside the audio
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

runs=5 instances_only=0 stress_seconds="" ardour=0 head_tracking=0
while [ $# -gt 0 ]; do
  case "$1" in
    --instances-only) instances_only=1 ;;
    --stress) stress_seconds=$2; shift ;;
    --ardour) ardour=1 ;;
    --head-tracking) head_tracking=1 ;;
    [0-9]*) runs=$1 ;;
    *) echo "usage: scripts/bench.sh [RUNS] [--instances-only] [--stress SECONDS] [--ardour] [--head-tracking]" >&2
       exit 2 ;;
  esac
  shift
done
build=$ORVANE_BUILD
kemar=/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa

if [ "$instances_only" -eq 0 ]; then
  command -v ffmpeg >/dev/null || bash scripts/install-deps.sh --with-benchmarks >/dev/null
fi

for program in bench/orvane_benchmarks bench/orvane_instances bench/orvane_head_tracking_latency tests/orvane_stress \
               orvane-host; do
  [ -x "$build/$program" ] || { bash scripts/build.sh >/dev/null; break; }
done

cpu="${BENCH_CPU:-$(( $(nproc) - 1 ))}"
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$cpu")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "bench: $(lscpu | sed -n 's/^Model name: *//p'), $runs runs per figure, ${pin[*]:-not pinned}," \
     "$(grep -o -w -E 'avx512f|avx2|sse4_1' /proc/cpuinfo | sort -u | tr '\n' ' ')"

# The renderer, processBlock, the preparation and the converter, and orvane-host against
# ffmpeg's sofalizer.
side_by_side() {
"${pin[@]}" "$build/bench/orvane_benchmarks" --benchmark_repetitions="$runs" --benchmark_min_time=0.5 \
    --benchmark_format=json --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null

# The same generated input for both programs: 60 s of mono white noise at 48 kHz.
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "anoisesrc=d=60:c=white:r=48000:a=0.3:seed=7" \
    -ac 1 -c:a pcm_f32le "$work/noise.wav"

python3 - "$work" "$runs" "$build" "$ORVANE_VST3_BUNDLE" "$kemar" "${pin[@]}" <<'EOF'
import json, statistics, subprocess, sys, time

work, runs, build, bundle, kemar = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
pin = sys.argv[6:]  # the command that puts a program on the benchmark core, or nothing

def min_median(values):
    return min(values), statistics.median(values)

def paired_ratio(numerators, denominators):
    """The worst ratio of the runs paired in order of speed, and the ratio of the medians."""
    a = sorted(r["xRealTime"] for r in numerators)
    b = sorted(r["xRealTime"] for r in denominators)
    return min(x / y for x, y in zip(a, b)), statistics.median(a) / statistics.median(b)

with open(f"{work}/bench.json") as f:
    results = [b for b in json.load(f)["benchmarks"] if b.get("run_type") == "iteration"]

by_name = {}
for b in results:
    by_name.setdefault(b["run_name"], []).append(b)

labels = {b.get("label") for b in results if b.get("label")}
print("SIMD target chosen at run time:", ", ".join(sorted(labels)) or "?")

print("\nratio to real time on one core (higher is faster)      min      median")
for name, rows in by_name.items():
    if "xRealTime" in rows[0]:
        lo, med = min_median([r["xRealTime"] for r in rows])
        print(f"  {name:<52} {lo:8.1f}x {med:8.1f}x")

print("\nfast renderer's speed-up over the reference model      min      median")
for name, rows in by_name.items():
    if name.startswith("renderMovingSource<BinauralRenderer>"):
        rate = name.split("/")[1]
        lo, med = paired_ratio(rows, by_name[f"renderMovingSource<test::ReferenceBinauralRenderer>/{rate}"])
        print(f"  {rate + ' Hz':<52} {lo:8.1f}x {med:8.1f}x")

print("\nstill source's speed over a moving one (no ramp)        min      median")
for name, rows in by_name.items():
    if name.startswith("renderStillSource<BinauralRenderer>"):
        rate = name.split("/")[1]
        lo, med = paired_ratio(rows, by_name[f"renderMovingSource<BinauralRenderer>/{rate}"])
        print(f"  {rate + ' Hz':<52} {lo:8.2f}x {med:8.2f}x")

print("\naligned interpolation's cost per sample over the default (moving source)   min      median")
for name, rows in by_name.items():
    if name.startswith("renderMovingSourceAligned/"):
        rate = name.split("/")[1]
        lo, med = paired_ratio(by_name[f"renderMovingSource<BinauralRenderer>/{rate}"], rows)
        print(f"  {rate + ' Hz':<52} {100.0 * (lo - 1.0):+7.1f} % {100.0 * (med - 1.0):+7.1f} %")

renderer = [r["xRealTime"] for r in by_name.get("renderMovingSource<BinauralRenderer>/48000", [])]
whole = [r["xRealTime"] for r in by_name.get("processBlockMoving/binaural", [])]
if renderer and whole:
    slower = statistics.median(renderer) / statistics.median(whole) - 1.0
    print(f"\nprocessBlock in BINAURAL HQ over the renderer alone at 48 kHz (median): {100.0 * slower:+.0f} % time")

print("\npreparation, wall time                                  min      median")
for name, rows in by_name.items():
    if "repare" in name:
        unit = {"ms": 1.0, "us": 1e-3, "ns": 1e-6}[rows[0]["time_unit"]]
        lo, med = min_median([r["real_time"] * unit for r in rows])
        print(f"  {name:<52} {lo:6.2f} ms {med:6.2f} ms")

def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start

convert = [f"{build}/tools/converter/orvane-hrtf-convert", kemar, f"{work}/kemar.ovhrtf"]
print("\norvane-hrtf-convert of MIT KEMAR, whole process           min      median")
lo, med = min_median([timed(convert) for _ in range(runs)])
print(f"  {'on every core':<52} {lo:6.3f} s  {med:6.3f} s")
lo, med = min_median([timed(pin + convert) for _ in range(runs)])
print(f"  {'on one core':<52} {lo:6.3f} s  {med:6.3f} s")

orvane = pin + [f"{build}/orvane-host", "render", bundle, "--input", f"{work}/noise.wav",
          "--path", "scripts/demo/circle-path.json", "--set", "length=2", "--set", "loop=1",
          "--set", "binauralHQ=1", "--output", f"{work}/orvane.wav"]
ffmpeg = pin + ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-filter_threads", "1",
          "-i", f"{work}/noise.wav", "-af", f"sofalizer=sofa={kemar}:type=freq",
          "-c:a", "pcm_f32le", f"{work}/ffmpeg.wav"]
times = {"orvane": [], "ffmpeg": []}
for _ in range(runs):  # alternated, so that both see the same machine
    times["orvane"].append(timed(orvane))
    times["ffmpeg"].append(timed(ffmpeg))

print("\n60 s mono 48 kHz noise, binaural, whole process          min      median")
print(f"  {'orvane-host render (BINAURAL HQ, moving path)':<52} {min(times['orvane']):6.3f} s  {statistics.median(times['orvane']):6.3f} s")
print(f"  {'ffmpeg -filter_threads 1 sofalizer=type=freq (static)':<52} {min(times['ffmpeg']):6.3f} s  {statistics.median(times['ffmpeg']):6.3f} s")
ratio = statistics.median(times["ffmpeg"]) / statistics.median(times["orvane"])
print(f"  {'orvane-host speed relative to ffmpeg (median)':<52} {ratio:6.2f}x")
EOF
}

# Many instances in one process, each configuration in a fresh process so that what the
# instances of a process share is paid once per configuration, as in a host.
many_instances() {
python3 - "$build/bench/orvane_instances" "$runs" "${pin[@]}" <<'EOF'
import json, statistics, subprocess, sys

program, runs, pin = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
rates, counts = (48000, 96000, 192000), (1, 16, 64)
MiB = 1048576.0

def median_of(rows):
    """The median of every figure over the runs."""
    first = rows[0]
    if isinstance(first, dict):
        return {k: median_of([r[k] for r in rows]) for k in first}
    return statistics.median(rows)

def measure(rate, count, binaural):
    rows = []
    for _ in range(runs):
        out = subprocess.run(pin + [program, str(rate), str(count), "--binaural", str(binaural)],
                             check=True, capture_output=True, text=True).stdout
        rows.append(json.loads(out.strip().splitlines()[-1]))
    return median_of(rows)

def held(m, what):
    return (m["all"][what] - m["before"][what]) / MiB

for binaural in (1, 0):
    print(f"\nmany instances, BINAURAL HQ {'on' if binaural else 'off'}, median of {runs} processes each")
    print("                   first block, ms      heap in use, MiB            resident, MiB")
    print("  rate     count   first    later     held   each further       total   each further   threads")
    for rate in rates:
        one = None
        for count in counts:
            m = measure(rate, count, binaural)
            one = one or m
            further = lambda what: "" if count == 1 else \
                f"{(m['all'][what] - one['all'][what]) / (count - 1) / MiB:10.2f}"
            later = "" if count == 1 else f"{m['laterBlockMs']:7.2f}"
            print(f"  {rate / 1000:5.0f} kHz {count:4d} {m['firstBlockMs']:7.2f}  {later:>7}  "
                  f"{held(m, 'heap'):8.1f}   {further('heap'):>10}      {m['all']['resident'] / MiB:8.1f}   "
                  f"{further('resident'):>10}   {m['threads']:7.0f}")
        left = (m["deleted"]["heap"] - m["before"]["heap"]) / 1024
        print(f"  {'':9} 64 instances hold {(m['all']['heap'] - one['all']['heap']) / MiB:.1f} MiB of heap more "
              f"than one; {left:.0f} KiB left once all are deleted")
EOF
}

# From a head tracker's packet to the filters, in ms: median, 95th percentile and max.
head_tracking_latency() {
"$build/bench/orvane_head_tracking_latency" 200 > "$work/head-tracking.json"
python3 - "$work/head-tracking.json" <<'EOF'
import json, sys

print("\nhead tracking at 48 kHz, packet sent -> filters moving (ms: median / 95th percentile / max)")
for line in open(sys.argv[1]):
    m = json.loads(line)
    show = lambda name: " / ".join(f"{v:.2f}" for v in m[name])
    print(f"  blocks of {m['blockSize']}: {show('totalMs')}; the receiver {show('acceptedMs')},"
          f" to the next block {show('toBlockMs')}, to its first direction check {show('inBlockMs')}")
    print(f"  {'':13}beyond one block + one updateInterval ({m['blockMs'] + m['updateIntervalMs']:.2f} ms)"
          f" + the receiver: {m['beyondBlockPlusIntervalPlusWakeUp']} of {m['packets']}")
EOF
}

# The stress program's heap with its sixteen instances settled (prepared at 48 kHz, no window).
stress_heap() {
  echo -e "\nstress program, $stress_seconds s (tests/stress, sixteen instances settled at 48 kHz)"
  xvfb-run -a -s "-screen 0 1920x1200x24" "$build/tests/orvane_stress" "$stress_seconds" | grep -E "settled|ok|FAIL" \
      | sed 's/^/  /'
}

if [ "$instances_only" -eq 0 ]; then side_by_side; fi
many_instances
if [ -n "$stress_seconds" ]; then stress_heap; fi
if [ "$ardour" -eq 1 ]; then echo; bash scripts/ardour-many-tracks.sh; fi
if [ "$head_tracking" -eq 1 ]; then head_tracking_latency; fi
