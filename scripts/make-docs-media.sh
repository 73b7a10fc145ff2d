#!/usr/bin/env bash
# Makes the documentation's pictures and sound examples from the built plug-in:
#   docs/audio/   a dry groove and a few seconds of it moved by Orvane, stereo and binaural
#   docs/images/  the window (the Standalone app under Xvfb), the nine factory motions
#                 seen from above, and the levels of two examples
# Run after scripts/build.sh; needs Debian's python3 with numpy, xvfb and ImageMagick's
# `import` for the window.
set -euo pipefail
cd "$(dirname "$0")/.."

host=build/orvane-host
vst3=build/Orvane_artefacts/Release/VST3/Orvane.vst3
app=build/Orvane_artefacts/Release/Standalone/Orvane
audio=docs/audio images=docs/images
mkdir -p "$audio" "$images"

/usr/bin/python3 scripts/docs/make-source.py "$audio/groove-dry.wav"

render() { # NAME MOTION SETTINGS...
    local name=$1 motion=$2
    shift 2
    "$host" render "$vst3" --input "$audio/groove-dry.wav" --motion "$motion" --bits 16 "$@" \
        --output "$audio/$name.wav"
}
binaural=(--set binauralHQ=1 --set hrtfProfile=0 --compensate-latency)
# One turn per bar (2 s at 120 bpm): in front, left, behind, right.
render rotation-stereo "ROTATION CW" --set length=2
render rotation-binaural "ROTATION CW" --set length=2 "${binaural[@]}"
# Front to back and back again over two bars: the cue loudspeakers cannot give.
render front-back-binaural "FRONT - BACK" --set length=3 "${binaural[@]}"
# Two turns while climbing from below to above, over three seconds.
render spiral-binaural "RISING SPIRAL" --set length=3 --set smoothOn=1 --set smoothAmount=30 "${binaural[@]}"

for name in rotation-stereo rotation-binaural; do
    "$host" plot --render "$audio/$name.wav" --output "$images/levels-$name.png"
done

motions=(rotation-ccw figure-8 left-right front-back pendulum rising-spiral rotation-cw ellipse orbit-high)
for number in "${!motions[@]}"; do
    "$host" plot "$vst3" --motion $((number + 1)) --output "$images/motion-${motions[$number]}.png"
done

# The window, as the Standalone app shows it.
if command -v xvfb-run >/dev/null && command -v import >/dev/null; then
    home=$(mktemp -d)
    printf 'pcm.!default { type null }\n' >"$home/.asoundrc"
    # Input not muted: the window without the app's feedback warning.
    mkdir -p "$home/.config"
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<PROPERTIES><VALUE name="shouldMuteInput" val="0"/></PROPERTIES>\n' \
        >"$home/.config/Orvane.settings"
    HOME="$home" xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
        "$1" >/dev/null 2>&1 &
        pid=$!
        for i in $(seq 50); do
            id=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"Orvane\": (\"Orvane\".*/\1/p")
            [ -n "$id" ] && break
            sleep 0.2
        done
        sleep 1.5
        [ -n "$id" ] && import -window "$id" "$2"
        kill $pid' _ "$app" "$images/window.png"
    rm -rf "$home"
fi

ls -l "$audio" "$images"
