#!/usr/bin/env bash
# Installs what is needed, builds, and renders the demo through the plug-in bundle.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

bash scripts/install-deps.sh
bash scripts/build.sh

mkdir -p out
# Noise travelling on a circle (front, left, behind, right) once per bar at 120 bpm, looped.
"$ORVANE_HOST" render "$ORVANE_VST3_BUNDLE" \
    --path scripts/demo/circle-path.json --set length=2 --set loop=1 \
    --signal noise --amplitude 0.3 --seconds 8 --channels 2 --rate 48000 --bpm 120 \
    --output out/demo.wav
# The same motion through BINAURAL HQ (factory set "SADIE II - KU100"), for headphones.
"$ORVANE_HOST" render "$ORVANE_VST3_BUNDLE" \
    --path scripts/demo/circle-path.json --set length=2 --set loop=1 \
    --set binauralHQ=1 --set hrtfProfile=0 --compensate-latency \
    --signal noise --amplitude 0.3 --seconds 8 --channels 2 --rate 48000 --bpm 120 \
    --output out/demo-binaural.wav

echo "demo: listen to out/demo.wav (loudspeakers) and out/demo-binaural.wav (headphones):"
echo "      the sound circles the listener (front, left, behind, right) every 2 seconds"
