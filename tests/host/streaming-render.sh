#!/usr/bin/env bash
# A render streams from its input to its file: its memory does not grow with the input's
# length, also in a batch, and what it writes does not depend on the blocks it streams in.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
moving=(--path "$(dirname "$0")/../../scripts/demo/circle-path.json" --set length=2 --set binauralHQ=1)

# noise_wav FILE SECONDS [CHANNELS]: 16-bit white noise at 48 kHz, written a second at a time.
noise_wav() {
    /usr/bin/python3 - "$@" <<'PY'
import os, sys, wave
name, seconds, channels = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 1
with wave.open(name, "wb") as w:
    w.setnchannels(channels); w.setsampwidth(2); w.setframerate(48000)
    for _ in range(seconds):
        w.writeframesraw(os.urandom(2 * channels * 48000))
PY
}
# peak_mb COMMAND...: the command's peak resident memory in MB, its output thrown away.
peak_mb() {
    /usr/bin/python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)' "$@"
}
# same_memory WHAT SHORT LONG: within 30 MB (20 minutes held whole would take some 700 MB more).
same_memory() { check "$1: $2 MB for 10 s, $3 MB for 20 min" "[ $2 -gt 0 ] && [ $(( $3 - $2 )) -lt 30 ]"; }
# seconds_of FILE: the length of a WAV file's samples, from its data chunk.
seconds_of() {
    /usr/bin/python3 -c 'import sys, wave
w = wave.open(sys.argv[1]); print(w.getnframes() / w.getframerate())' "$1"
}

# 20 minutes of mono at 48 kHz, rendered alone and in a batch of two, take what 10 s take.
mkdir -p "$work/short" "$work/long"
noise_wav "$work/short/a.wav" 10
noise_wav "$work/long/a.wav" 1200
ln -s a.wav "$work/short/b.wav"
ln -s a.wav "$work/long/b.wav"
render=("$host" render "$bundle" --bits 16 --compensate-latency)
short=$(peak_mb "${render[@]}" "${moving[@]}" --input "$work/short/a.wav" --output "$work/short.wav")
long=$(peak_mb "${render[@]}" "${moving[@]}" --input "$work/long/a.wav" --output "$work/long.wav")
same_memory "a render" "$short" "$long"
check "all of the long render written" '[ "$(seconds_of "$work/long.wav")" = 1200.0 ]'
rm -f "$work/long.wav"
short=$(peak_mb "${render[@]}" --motion 1 --input "$work/short/a.wav" --input "$work/short/b.wav" --output-dir "$work/short-out")
long=$(peak_mb "${render[@]}" --motion 1 --input "$work/long/a.wav" --input "$work/long/b.wav" --output-dir "$work/long-out")
same_memory "a batch of two" "$short" "$long"
check "both long outputs written" '[ "$(seconds_of "$work/long-out/a.wav")" = 1200.0 ] && [ "$(seconds_of "$work/long-out/b.wav")" = 1200.0 ]'
rm -rf "$work/long" "$work/long-out"

# data_of FILE: the samples of a WAV file this program wrote, as hex.
data_of() { /usr/bin/python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); print(d[d.index(b"data") + 8:].hex())' "$1"; }
speedless() { sed -E 's/, [0-9.]+× real time -> .*//' "$1"; }

# Blocks of other sizes, so that the files are read and written in other chunks (whole
# blocks, some 16384 samples), give the same bytes and summary at every sample format,
# with the latency compensated. (The renderer's rounding may differ in the last bit
# with blocks of an odd size.)
noise_wav "$work/in.wav" 5 2
for bits in 32 24 16; do
    for options in "${moving[*]}" "--motion 1 --set dryWet=0 --set binauralHQ=1"; do
        "$host" render "$bundle" --input "$work/in.wav" $options --compensate-latency --bits "$bits" \
            --output "$work/ref.wav" >"$work/ref.txt" 2>/dev/null
        for block in 4 12 4100 16388 65536; do
            "$host" render "$bundle" --input "$work/in.wav" $options --compensate-latency --bits "$bits" --block "$block" \
                --output "$work/b.wav" >"$work/b.txt" 2>/dev/null
            check "--bits $bits $options: blocks of $block as blocks of 512" \
                'cmp -s "$work/ref.wav" "$work/b.wav" && [ "$(speedless "$work/ref.txt")" = "$(speedless "$work/b.txt")" ]'
        done
    done
done
check "all dry in BINAURAL HQ, compensated, passes through" 'grep -q "compensated), passed through unchanged" "$work/b.txt"'

# The compensated render is the uncompensated one without its first samples, and the
# summary's peak and RMS are those of the written samples.
"$host" render "$bundle" --input "$work/in.wav" "${moving[@]}" --output "$work/late.wav" >/dev/null
"$host" render "$bundle" --input "$work/in.wav" "${moving[@]}" --compensate-latency --output "$work/aligned.wav" >"$work/aligned.txt"
latency=$(sed -E 's/.*latency ([0-9]+) samples.*/\1/' "$work/aligned.txt")
late=$(data_of "$work/late.wav") aligned=$(data_of "$work/aligned.wav")
bytes=$(( latency * 8 ))
check "compensating drops the $latency samples of latency" \
    '[ "$latency" -gt 0 ] && [ "${aligned:0:${#aligned}-2*bytes}" = "${late:2*bytes}" ]'
levels=$(/usr/bin/python3 - "$work/aligned.wav" <<'PY'
import array, math, sys
d = open(sys.argv[1], "rb").read()
s = array.array("f", d[d.index(b"data") + 8:])
def db(x): return f"{20 * math.log10(x):.1f}"
for name, ch in (("L", s[0::2]), ("R", s[1::2])):
    print(f"{name} peak {db(max(abs(x) for x in ch))} / RMS {db(math.sqrt(sum(x * x for x in ch) / len(ch)))} dBFS", end=", ")
PY
)
check "peak and RMS as measured in the file: $levels" 'grep -qF "$levels" "$work/aligned.txt"'

# A generated signal renders as the same signal read from a file.
"$host" render "$bundle" --signal noise --seconds 3 --set pathOn=0 --output "$work/noise.wav" >/dev/null
"$host" render "$bundle" --signal noise --seconds 3 "${moving[@]}" --compensate-latency --output "$work/generated.wav" >/dev/null
"$host" render "$bundle" --input "$work/noise.wav" "${moving[@]}" --compensate-latency --output "$work/read.wav" >/dev/null
check "a generated signal as the same samples read" 'cmp -s "$work/generated.wav" "$work/read.wav"'

[ "$failures" -eq 0 ]
