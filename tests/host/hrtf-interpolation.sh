#!/usr/bin/env bash
# --hrtf-interpolation aligned turns on the aligned interpolation of BINAURAL HQ, as the
# window's ALIGNED INTERPOLATION does: the saved state carries its mark on the root, for
# every command. grid is the state without the option, byte for byte, even after loading a
# state that had it on; any other value is refused.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
project=(--motion 1 --set binauralHQ=1 --set hrtfProfile=2)
mark='alignedInterpolation="1"'

# root_attributes STATE: the attributes of the STATE element of a saved state.
root_attributes() {
    /usr/bin/python3 -c 'import re, sys
text = open(sys.argv[1], "rb").read()[8:].decode()
print(re.search(r"<STATE([^>]*)>", text).group(1))' "$1"
}

# xml_without_mark STATE: the state's document with the mark left out.
xml_without_mark() {
    /usr/bin/python3 -c 'import sys
print(open(sys.argv[1], "rb").read()[8:].decode().rstrip("\0").replace(" " + sys.argv[2], ""))' "$1" "$mark"
}

"$host" info "$bundle" "${project[@]}" --save-state "$work/plain.state" >/dev/null
"$host" info "$bundle" "${project[@]}" --hrtf-interpolation aligned --save-state "$work/aligned.state" >/dev/null
check "aligned marks the state's root" "root_attributes '$work/aligned.state' | grep -qF '$mark'"
check "the mark is all that aligned adds" \
    "[ \"\$(xml_without_mark '$work/aligned.state')\" = \"\$(xml_without_mark '$work/plain.state')\" ]"
check "a state without the option has no mark" "! grep -aq alignedInterpolation '$work/plain.state'"

"$host" info "$bundle" "${project[@]}" --hrtf-interpolation grid --save-state "$work/grid.state" >/dev/null
check "grid saves the state without the option" "cmp -s '$work/grid.state' '$work/plain.state'"

"$host" info "$bundle" --load-state "$work/aligned.state" --save-state "$work/reloaded.state" >/dev/null
check "a loaded state keeps the option" "cmp -s '$work/reloaded.state' '$work/aligned.state'"
"$host" info "$bundle" --load-state "$work/aligned.state" --hrtf-interpolation GRID --save-state "$work/turned-off.state" >/dev/null
check "grid turns off a loaded state's option" "cmp -s '$work/turned-off.state' '$work/plain.state'"

"$host" render "$bundle" "${project[@]}" --hrtf-interpolation aligned --signal noise --seconds 0.5 \
    --output "$work/aligned.wav" --save-state "$work/rendered.state" >/dev/null
check "render takes the option" "[ -s '$work/aligned.wav' ] && cmp -s '$work/rendered.state' '$work/aligned.state'"
xvfb-run -a -s "-screen 0 1184x800x24" "$host" screenshot "$bundle" "${project[@]}" --hrtf-interpolation aligned \
    --output "$work/aligned.png" --save-state "$work/shown.state" >/dev/null
# The window adds its size to the state.
check "screenshot takes the option" "[ -s '$work/aligned.png' ] && root_attributes '$work/shown.state' | grep -qF '$mark'"

for bad in time-aligned "" 1; do
    err=$("$host" info "$bundle" --hrtf-interpolation "$bad" --save-state "$work/bad.state" 2>&1 >/dev/null)
    code=$?
    check "--hrtf-interpolation '$bad' is refused" \
        "[ $code -eq 2 ] && [ ! -e '$work/bad.state' ] && [ \"\$err\" = \"orvane-host: bad value for --hrtf-interpolation: '$bad' (aligned or grid)\" ]"
done
"$host" info "$bundle" --hrtf-interpolation >/dev/null 2>&1
check "--hrtf-interpolation needs a value" "[ $? -eq 2 ]"

exit $((failures > 0))
