#!/usr/bin/env bash
# --head-ypr renders BINAURAL HQ for a head held at a fixed orientation: a source ahead of
# a head turned left is heard as a source on the right; facing front, or in stereo, the
# render is the one without the option, byte for byte.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
render=("$host" render "$bundle" --signal noise --seconds 1 --amplitude 0.2 --bits 16 --set pathOn=0)
ahead=(--set x=0 --set y=-1)

# largest_difference A B: the largest sample difference of two 16-bit WAV files, in steps.
largest_difference() {
    /usr/bin/python3 -c 'import array, sys, wave
a, b = (array.array("h", wave.open(f).readframes(1 << 30)) for f in sys.argv[1:])
print(max(abs(x - y) for x, y in zip(a, b)) if len(a) == len(b) else 99999)' "$1" "$2"
}

"${render[@]}" "${ahead[@]}" --set binauralHQ=1 --head-ypr 90,0,0 --output "$work/turned.wav" >/dev/null
"${render[@]}" --set x=1 --set y=0 --set binauralHQ=1 --output "$work/right.wav" >/dev/null
check "ahead of a head turned left sounds as on the right" "[ $(largest_difference "$work/turned.wav" "$work/right.wav") -le 1 ]"

"${render[@]}" "${ahead[@]}" --set binauralHQ=1 --output "$work/ahead.wav" >/dev/null
check "the turned head changes the render" "[ $(largest_difference "$work/turned.wav" "$work/ahead.wav") -gt 1000 ]"

"${render[@]}" "${ahead[@]}" --set binauralHQ=1 --head-ypr 0,0,0 --output "$work/front.wav" >/dev/null
check "facing front is the render without the option" "cmp -s '$work/front.wav' '$work/ahead.wav'"

"${render[@]}" "${ahead[@]}" --head-ypr 90,30,10 --output "$work/stereo-turned.wav" >/dev/null
"${render[@]}" "${ahead[@]}" --output "$work/stereo.wav" >/dev/null
check "stereo ignores the head" "cmp -s '$work/stereo-turned.wav' '$work/stereo.wav'"

for bad in 1,2 a,b,c nan,0,0 1,2,3,4; do
    "$host" render "$bundle" --head-ypr "$bad" --output "$work/bad.wav" >/dev/null 2>&1
    check "--head-ypr $bad is refused" "[ $? -eq 2 ] && [ ! -e '$work/bad.wav' ]"
done

exit $((failures > 0))
