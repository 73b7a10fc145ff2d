#!/usr/bin/env bash
# The LV2 bundle as lilv (the library most LV2 hosts use) reads it: an absolute URI, stereo
# audio, the latency port, the state interface, the fourteen parameters with plain-value
# choices, and a module with no undefined symbol. Skips (77) without lilv-utils.
set -u
lv2_dir=$(cd "$1" && pwd) uri=$2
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

ids="drawMode length smoothOn smoothAmount loop pathOn writeXYZ triggerMode x y z dryWet binauralHQ hrtfProfile"
for id in $ids; do
    check "parameter $id is a writable lv2:Parameter" 'grep -q "^plug:$id\$" "$ttl" && grep -A1 "^plug:$id\$" "$ttl" | grep -q "a lv2:Parameter" && grep -q "plug:$id ,\|plug:$id ;" "$ttl"'
done
check "fourteen parameters" '[ "$(grep -c "a lv2:Parameter" "$ttl")" -eq 14 ]'
# Patch messages carry plain values (a choice's index): so must the menus' scale points.
choice_values() { sed -n "/^plug:$1\$/,/^\$/p" "$ttl" | sed -n 's/.*rdf:value \([^ ]*\) ;/\1/p' | tr '\n' ' '; }
check "length choices 0 to 10" '[ "$(choice_values length)" = "0 1 2 3 4 5 6 7 8 9 10 " ]'
check "HRTF profile choices 0 to 6" '[ "$(choice_values hrtfProfile)" = "0 1 2 3 4 5 6 " ]'
check "trigger choices 0 to 2" '[ "$(choice_values triggerMode)" = "0 1 2 " ]'
check "no empty URI" '! grep -q "<>" "$ttl"'
check "no undefined symbol" '! ldd -r "$lv2_dir/Orvane.lv2/libOrvane.so" 2>&1 | grep -qE "undefined symbol|not found"'

[ "$failures" -eq 0 ]
