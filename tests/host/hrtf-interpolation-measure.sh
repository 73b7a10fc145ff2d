#!/usr/bin/env bash
# scripts/measure-hrtf-interpolation.py through the real bundle on the KEMAR slot: on the
# grid the render is the measurement, its table is plotted, and its summary says so; between
# grid points at ear level the raw mix misses the measurement by several dB in the top
# octaves, the aligned interpolation by no more than 2.5 dB, with the onsets' ITD within one
# sample.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
script=$(dirname "$0")/../../scripts/measure-hrtf-interpolation.py
kemar=/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa

"$script" --host "$host" --bundle "$bundle" --kemar "$kemar" --forms grid,aligned --out "$work/out" >"$work/log" 2>&1
check "the script runs: $(tail -1 "$work/log")" '[ -s "$work/out/ild.csv" ] && [ -s "$work/out/summary.md" ]'
check "the table is plotted" '[ "$(head -c 8 "$work/out/ild-kemar.png" | od -An -tx1 | tr -d " \n")" = "89504e470d0a1a0a" ]'
check "every measured direction, on the grid as measured, the left louder on the left" '/usr/bin/python3 - "$work/out/ild.csv" <<PY
import csv, sys
rows = [r for r in csv.DictReader(open(sys.argv[1])) if r["form"] == "grid"]
assert len(rows) == 99, len(rows)
bands = [c[len("ild_render_"):] for c in rows[0] if c.startswith("ild_render_")]
for r in rows:
    if r["on_grid"] == "1":
        worst = max(abs(float(r["ild_render_" + b]) - float(r["ild_reference_" + b])) for b in bands)
        assert worst < 2.5, (r["azimuth"], r["elevation"], worst)
        assert abs(float(r["itd_onset_error"])) <= 0.5, r
side = next(r for r in rows if r["azimuth"] == "90.0000" and r["elevation"] == "0.0000")
assert float(side["ild_render_8000_16000"]) > 15 and 25 < float(side["itd_xcorr_render"]) < 40, side
PY'
check "between grid points at ear level, aligned within 2.5 dB and one sample, the raw mix not" '/usr/bin/python3 - "$work/out/ild.csv" <<PY
import csv, sys
rows = [r for r in csv.DictReader(open(sys.argv[1])) if r["elevation"] == "0.0000" and r["on_grid"] == "0"]
bands = [c[len("ild_render_"):] for c in rows[0] if c.startswith("ild_render_")]
def worst(form):
    chosen = [r for r in rows if r["form"] == form]
    assert len(chosen) == 18, (form, len(chosen))
    return (max(abs(float(r["ild_render_" + b]) - float(r["ild_reference_" + b])) for r in chosen for b in bands),
            max(abs(float(r["itd_onset_error"])) for r in chosen))
grid, aligned = worst("grid"), worst("aligned")
assert grid[0] > 5.0 and aligned[0] <= 2.5 and aligned[1] <= 1.0, (grid, aligned)
PY'
check "the summary holds the ear-level table" 'grep -q "^| 0 | 37 |" "$work/out/summary.md" && grep -q "^| all | 99 |" "$work/out/summary.md"'
check "the summary gives each worst figure against its bound" \
    'grep -qE "^- worst band at any direction: [0-9.]+ dB at .*; (within|\*\*beyond\*\*) 2.5 dB$" "$work/out/summary.md" \
     && grep -qE "^- worst ITD error \(onsets\): [-+][0-9.]+ samples .*; (within|\*\*beyond\*\*) 1 sample" "$work/out/summary.md"'

[ "$failures" -eq 0 ]
