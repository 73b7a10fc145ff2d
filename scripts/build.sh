#!/usr/bin/env bash
# Configures and builds Orvane (Release) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

# One JUCE compile peaks near 1.3 GB.
cmake -S . -B "$ORVANE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$ORVANE_BUILD" --parallel "$(orvane_jobs 1536)"
echo "build: bundle at $ORVANE_VST3_BUNDLE"
