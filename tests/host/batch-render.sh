#!/usr/bin/env bash
# Several --input files render in parallel with the same settings into --output-dir,
# each exactly as a render of that file alone.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
path=$(dirname "$0")/../../scripts/demo/circle-path.json

mkdir -p "$work/in"
"$host" render "$bundle" --signal noise --seconds 3 --set pathOn=0 --set dryWet=0 --output "$work/in/noise.wav" >/dev/null
"$host" render "$bundle" --signal sweep:50:15000 --seconds 2 --channels 1 --set pathOn=0 --set dryWet=0 --output "$work/in/sweep.wav" >/dev/null
"$host" render "$bundle" --signal sine:300 --seconds 4 --rate 44100 --set pathOn=0 --set dryWet=0 --output "$work/in/tone.wav" >/dev/null
settings=(--path "$path" --set length=2 --set binauralHQ=1 --compensate-latency --bpm 100)

"$host" render "$bundle" "${settings[@]}" --input "$work/in/noise.wav" --input "$work/in/sweep.wav" \
    --input "$work/in/tone.wav" --output-dir "$work/out" >"$work/batch.txt" 2>&1
cat "$work/batch.txt"
check "one summary per file" '[ "$(grep -c " -> " "$work/batch.txt")" -eq 3 ]'
check "each file at its own rate" 'grep -q "^tone.wav: rendered 4.000 s at 44100 Hz" "$work/batch.txt"'

"$host" render "$bundle" --progress always --input "$work/in/noise.wav" --input "$work/in/sweep.wav" \
    --output-dir "$work/logged" >"$work/logged.txt" 2>"$work/logged.err"
check "a batch's bar with --progress always, even into a log" \
    'grep -q "rendering 2 files" "$work/logged.err" && [ "$(grep -c " -> " "$work/logged.txt")" -eq 2 ]'

for name in noise sweep tone; do
    "$host" render "$bundle" "${settings[@]}" --input "$work/in/$name.wav" --output "$work/$name-alone.wav" >/dev/null
    check "$name.wav as rendered alone" 'cmp -s "$work/out/$name.wav" "$work/$name-alone.wav"'
done

err=$("$host" render "$bundle" --input "$work/in/noise.wav" --input "$work/in/tone.wav" --output-dir "$work/in" 2>&1 >/dev/null)
check "refuses to overwrite its inputs: $err" 'printf "%s" "$err" | grep -q "would overwrite the input"'
err=$("$host" render "$bundle" --input "$work/in/noise.wav" --input "$work/in/none.wav" --output-dir "$work/o2" 2>&1 >/dev/null)
check "refuses a missing input before rendering, making no folder: $err" \
    '[ "$err" = "orvane-host: cannot read WAV file $work/in/none.wav: no such file; nothing rendered" ] && [ ! -e "$work/o2" ]'

[ "$failures" -eq 0 ]
