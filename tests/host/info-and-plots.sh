#!/usr/bin/env bash
# `info --json` for scripts, and the two plots as PNG files.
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

is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

out=$("$host" plot "$bundle" --path "$path" --set length=4 --set smoothOn=1 --output "$work/path.png")
check "path plot: $out" 'is_png "$work/path.png" && [ "$out" = "plot 1200x1000 -> $work/path.png" ]'

"$host" info "$bundle" --path "$path" --set drawMode=1 --save-state "$work/take.state" >/dev/null
check "path plot from a state file" '"$host" plot "$bundle" --state "$work/take.state" --output "$work/state.png" >/dev/null && is_png "$work/state.png"'

"$host" render "$bundle" --path "$path" --set length=2 --signal noise --seconds 4 --output "$work/moved.wav" >/dev/null
out=$("$host" plot --render "$work/moved.wav" --output "$work/levels.png")
check "level plot: $out" 'is_png "$work/levels.png" && [ "$out" = "plot 1200x700 -> $work/levels.png" ]'

err=$("$host" plot "$bundle" --output "$work/none.png" 2>&1 >/dev/null)
check "a state without a path: $err" 'printf "%s" "$err" | grep -q "no path to plot"'
err=$("$host" plot --render "$work/missing.wav" --output "$work/none.png" 2>&1 >/dev/null)
check "a missing WAV: $err" 'printf "%s" "$err" | grep -q "cannot read WAV"'
err=$("$host" plot "$bundle" --path "$path" 2>&1 >/dev/null)
check "no output: $err" 'printf "%s" "$err" | grep -q "needs --output"'

[ "$failures" -eq 0 ]
