#!/usr/bin/env bash
# Configures and builds Orvane (Release) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# One JUCE compile peaks near 1.3 GB: never run more jobs than memory allows.
cores=$(nproc)
mem_gb=$(awk '/MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=$(( cores < mem_gb * 2 / 3 ? cores : mem_gb * 2 / 3 ))
[ "$jobs" -ge 1 ] || jobs=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"
echo "build: bundle at build/Orvane_artefacts/Release/VST3/Orvane.vst3"
