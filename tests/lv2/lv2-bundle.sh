#!/usr/bin/env bash
# The LV2 bundle as lilv (the library most LV2 hosts use) reads it: an absolute URI, stereo
# audio, the latency port, the state interface, the plug-in's own parameters (as the VST3
# bundle shows them) with plain-value choices, and a module with no undefined symbol.
# Skips (77) without lilv-utils.
# usage: lv2-bundle.sh LV2_DIR URI HOST VST3_BUNDLE
set -u
lv2_dir=$(cd "$1" && pwd) uri=$2 host=$3 bundle=$4
ttl="$lv2_dir/Orvane.lv2/dsp.ttl"
command -v lv2info >/dev/null || { echo "skipped: lv2info not installed (apt-get install lilv-utils)"; exit 77; }
export LV2_PATH="$lv2_dir"
. "$(dirname "$0")/../checks.sh"

check "lv2ls lists exactly $uri" '[ "$(lv2ls)" = "$uri" ]'
info=$(lv2info "$uri")
check "named Orvane by Kestrix" 'grep -q "Name: *Orvane$" <<<"$info" && grep -q "Author: *Kestrix$" <<<"$info"'
check "two audio inputs and two outputs" '[ "$(grep -c "lv2core#AudioPort" <<<"$info")" -eq 4 ]'
check "latency reported on a port" 'grep -q "Has latency: *yes, reported by port" <<<"$info"'
check "state interface" 'grep -q "ext/state#interface" <<<"$info"'
check "an X11 window" 'grep -q "extensions/ui#X11UI" <<<"$info"'
check "no file: URI where a web address belongs" '! grep -q "Author \(Email\|Homepage\): *file:" <<<"$info"'

# The plug-in's parameters with their choice counts, "id count" a line; the VST3 wrapper's
# own bypass switch (an id of digits) is no parameter of the plug-in's.
parameters=$("$host" info "$bundle" --json | /usr/bin/python3 -c '
import json, sys
for p in json.load(sys.stdin)["parameters"]:
    if not p["id"].isdigit():
        print(p["id"], len(p.get("choices") or []))')
check "the plug-in shows its parameters" '[ -n "$parameters" ]'
# Patch messages carry plain values (a choice's index): so must the menus' scale points.
choice_values() { sed -n "/^plug:$1\$/,/^\$/p" "$ttl" | sed -n 's/.*rdf:value \([^ ]*\) ;/\1/p' | tr '\n' ' '; }
while read -r id choices; do
    check "parameter $id is a writable lv2:Parameter" 'grep -q "^plug:$id\$" "$ttl" && grep -A1 "^plug:$id\$" "$ttl" | grep -q "a lv2:Parameter" && grep -q "plug:$id ,\|plug:$id ;" "$ttl"'
    if [ "$choices" -gt 0 ]; then
        want=$(seq -s " " 0 $((choices - 1)))" "
        check "$id choices 0 to $((choices - 1))" '[ "$(choice_values "$id")" = "$want" ]'
    fi
done <<<"$parameters"
check "as many LV2 parameters as the plug-in has" '[ "$(grep -c "a lv2:Parameter" "$ttl")" -eq "$(grep -c . <<<"$parameters")" ]'
check "no empty URI" '! grep -q "<>" "$ttl"'
check "no undefined symbol" '! ldd -r "$lv2_dir/Orvane.lv2/libOrvane.so" 2>&1 | grep -qE "undefined symbol|not found"'

[ "$failures" -eq 0 ]
