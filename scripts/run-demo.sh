#!/usr/bin/env bash
# Installs what is needed, builds, and renders the demo through the plug-in bundle.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

mkdir -p out
build/orvane-host render build/Orvane_artefacts/Release/VST3/Orvane.vst3 \
    --signal sine:440 --seconds 4 --channels 2 --rate 48000 \
    --output out/demo.wav
echo "demo: listen to out/demo.wav"
