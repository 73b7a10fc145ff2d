#!/usr/bin/env bash
# `info --json` for scripts, and the plots as PNG files.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
path=$(dirname "$0")/../../scripts/demo/circle-path.json

"$host" info "$bundle" --json --set length=10 >"$work/info.json"
check "info --json is JSON with the plug-in's identity, buses and parameters" '/usr/bin/python3 - "$work/info.json" <<PY
import json, sys
info = json.load(open(sys.argv[1]))
ids = [p["id"] for p in info["parameters"]]
assert info["name"] == "Orvane" and info["manufacturer"] == "Kestrix" and info["category"] == "Fx|Spatial", info
assert info["inputChannelsAccepted"] == [1, 2] and info["outputs"][0]["channels"] == 2
assert ids[:14] == ["drawMode", "length", "smoothOn", "smoothAmount", "loop", "pathOn", "writeXYZ",
                    "triggerMode", "x", "y", "z", "dryWet", "binauralHQ", "hrtfProfile"], ids
length = info["parameters"][1]
assert length["value"] == 10 and length["text"] == "Full Take" and length["choices"][2] == "1 Bar", length
x = info["parameters"][8]
assert (x["min"], x["max"], x["default"]) == (-1, 1, 0), x
assert info["latencySamples"] == 0
PY'

# Choices by name as well as by index, case aside; words of one choice only stand for it.
while read -r expected setting; do
    value=$("$host" info "$bundle" --json --set "$setting" | /usr/bin/python3 -c "
import json, sys
id = sys.argv[1]
print(next(round(p['value']) for p in json.load(sys.stdin)['parameters'] if p['id'] == id))" "${setting%%=*}")
    check "--set '$setting' gives $expected" '[ "$value" = "$expected" ]'
done <<'CASES'
4  length=4 Bars
4  length=4 bars
4  length=4 bar
3  length=3
10 length=full
0  triggerMode=NOW
1  triggerMode=next beat
2  triggerMode=bar
1  drawMode=live
1  hrtfProfile=kemar
5  hrtfProfile=HUTUBS - Large
CASES

# info prepares the plug-in as a render does: the latency it reports is the render's, at
# every rate, from the settings or a state; nothing binaural, no latency.
"$host" info "$bundle" --motion 1 --set binauralHQ=1 --save-state "$work/hq.state" >/dev/null
while read -r rate options; do
    rendered=$("$host" render "$bundle" --motion 1 $options --rate "$rate" --signal noise --seconds 0.2 --output "$work/l.wav" \
               | sed -E 's/.*latency ([0-9]+) samples.*/\1/')
    listed=$("$host" info "$bundle" --motion 1 $options --rate "$rate" | sed -nE 's/^latency: ([0-9]+) samples$/\1/p')
    json=$("$host" info "$bundle" --motion 1 $options --rate "$rate" --json | /usr/bin/python3 -c "import json, sys; print(json.load(sys.stdin)['latencySamples'])")
    case "$options" in *binauralHQ=1*|*hq.state*) wanted='[ "$listed" -gt 0 ]' ;; *) wanted='[ "$listed" -eq 0 ]' ;; esac
    check "info's latency at $rate Hz with '$options': $listed, the render's $rendered, JSON $json" \
        '[ "$listed" = "$rendered" ] && [ "$json" = "$rendered" ] && eval "$wanted"'
done <<CASES
44100 --set binauralHQ=1
48000 --set binauralHQ=1
96000 --set binauralHQ=1
48000 --load-state $work/hq.state
48000 --set binauralHQ=0
96000 --block 64
CASES

is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

out=$("$host" plot "$bundle" --path "$path" --set length=4 --set smoothOn=1 --output "$work/path.png")
check "path plot: $out" 'is_png "$work/path.png" && [ "$out" = "plot 1200x1000 -> $work/path.png" ]'

"$host" info "$bundle" --path "$path" --set drawMode=1 --save-state "$work/take.state" >/dev/null
check "path plot from a state file" '"$host" plot "$bundle" --state "$work/take.state" --output "$work/state.png" >/dev/null && is_png "$work/state.png"'

"$host" render "$bundle" --path "$path" --set length=2 --signal noise --seconds 4 --output "$work/moved.wav" >/dev/null
out=$("$host" plot --render "$work/moved.wav" --output "$work/levels.png")
check "level plot: $out" 'is_png "$work/levels.png" && [ "$out" = "plot 1200x700 -> $work/levels.png" ]'

{
  echo "set,form,elevation,azimuth,on_grid,ild_render_4000_8000,ild_render_8000_16000,ild_reference_4000_8000,ild_reference_8000_16000"
  for azimuth in 0 5 10 15 20; do echo "kemar,grid,0,$azimuth,$(( azimuth % 10 == 0 )),3,8,2,6"; done
} >"$work/ild.csv"
out=$("$host" plot --ild-table "$work/ild.csv" --output "$work/ild.png")
check "ILD plot: $out" 'is_png "$work/ild.png" && [ "$out" = "plot 1200x940 -> $work/ild.png" ]'
sed 's/^kemar,grid,0,20/ari,grid,0,20/' "$work/ild.csv" >"$work/two-sets.csv"
err=$("$host" plot --ild-table "$work/two-sets.csv" --output "$work/none.png" 2>&1 >/dev/null)
check "an ILD table of two sets: $err" 'printf "%s" "$err" | grep -q "two-sets.csv: the ILD table holds several sets (kemar, ari)"'
err=$("$host" plot --ild-table "$work/ild.csv" --render "$work/moved.wav" --output "$work/none.png" 2>&1 >/dev/null)
check "an ILD table and a WAV at once: $err" 'printf "%s" "$err" | grep -q "needs --render FILE.wav or --ild-table FILE.csv"'

err=$("$host" plot "$bundle" --output "$work/none.png" 2>&1 >/dev/null)
check "a state without a path: $err" 'printf "%s" "$err" | grep -q "no path to plot"'
err=$("$host" plot --render "$work/missing.wav" --output "$work/none.png" 2>&1 >/dev/null)
check "a missing WAV: $err" 'printf "%s" "$err" | grep -q "cannot read WAV"'
err=$("$host" plot "$bundle" --path "$path" 2>&1 >/dev/null)
check "no output: $err" 'printf "%s" "$err" | grep -q "needs --output"'

[ "$failures" -eq 0 ]
