#!/usr/bin/env bash
# Makes the documentation's pictures and sound examples from the built plug-in:
#   docs/audio/   a dry groove and a few seconds of it moved by Orvane, stereo and binaural
#   docs/         the window at 100 % and 140 %
#   docs/images/  the guide's pictures cut out of the window, the nine factory motions
#                 seen from above, and the levels of two examples
# Run after scripts/build.sh; needs Debian's python3 with numpy and netCDF4, xvfb and
# ImageMagick's `convert` for the window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

host=$ORVANE_HOST
vst3=$ORVANE_VST3_BUNDLE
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

# The window, as orvane-host hosts it, at 100 % (1184 x 800); the screen is no larger, so
# menus stay inside the picture. Guide pictures are cut out of it. A home of its own: the
# window's settings (explanations on) and presets of a user of its own.
if command -v xvfb-run >/dev/null && command -v convert >/dev/null; then
    window() { # OUTPUT SIZE OPTIONS...
        local output=$1 size=$2
        shift 2
        HOME="$scratch/home" xvfb-run -a -s "-screen 0 ${size}x24" "$host" screenshot "$vst3" --size "$size" "$@" --output "$output"
    }
    cut() { # PICTURE GEOMETRY OUTPUT
        convert "$1" -crop "$2" +repage "$3"
    }
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    window docs/orvane-window.png 1184x800 --path scripts/demo/circle-path.json --set smoothOn=1
    window docs/orvane-window-140.png 1658x1120 --path scripts/demo/rising-spiral-path.json \
        --set binauralHQ=1 --set smoothOn=1

    # Drawing: a factory figure of eight, the canvas's explanation under the mouse.
    window "$scratch/draw.png" 1184x800 --motion "FIGURE 8" --hover 930,560
    cut "$scratch/draw.png" 1000x560+50+75 "$images/guide-path-draw.png"
    # LIVE DRAW with the transport stopped: drawing, the canvas asks for it.
    window "$scratch/live.png" 1184x800 --set drawMode=1 --click 760,300
    cut "$scratch/live.png" 1000x620+50+75 "$images/guide-live-draw.png"
    # SOURCE: DAW and its explanation.
    window "$scratch/daw.png" 1184x800 --set pathOn=0 --hover 243,660
    cut "$scratch/daw.png" 800x330+40+470 "$images/guide-source-daw.png"
    # BINAURAL HQ on and the HRTF library open.
    window "$scratch/hrtf.png" 1184x800 --motion "ROTATION CW" --set binauralHQ=1 --click 824,660
    cut "$scratch/hrtf.png" 790x592+400+98 "$images/guide-hrtf-menu.png"
    # An imported SOFA set (the tests' small synthetic measurement) in use.
    /usr/bin/python3 tests/fixtures/make-sofa-fixture.py "$scratch/My-Head.sofa" valid
    window "$scratch/sofa.png" 1184x800 --motion "ROTATION CW" --import-sofa "$scratch/My-Head.sofa" \
        --set binauralHQ=1 --set hrtfProfile=custom --click 824,660
    cut "$scratch/sofa.png" 790x592+400+98 "$images/guide-sofa-import.png"
    # The preset menu, with two presets of a user of its own.
    presets="$scratch/home/.config/Kestrix/Orvane/Presets"
    mkdir -p "$presets"  # the last picture: the others show no user presets
    "$host" info "$vst3" --motion PENDULUM --set length=5 --save-state "$presets/Slow Swing.orvanepreset" >/dev/null
    "$host" info "$vst3" --motion "ORBIT HIGH" --set binauralHQ=1 --save-state "$presets/Vocal Halo.orvanepreset" >/dev/null
    window "$scratch/presets.png" 1184x800 --motion "RISING SPIRAL" --click 388,43
    cut "$scratch/presets.png" 720x470+40+0 "$images/guide-presets.png"
fi

ls -l "$audio" "$images"
