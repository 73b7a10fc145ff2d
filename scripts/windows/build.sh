#!/usr/bin/env bash
# Cross-builds Orvane for Windows x64 (VST3, Standalone, orvane-host, the converter and the
# tests that run under Wine) into build-win/, after its static dependencies:
#   scripts/windows/build.sh [BUILD_DIR]
# Extra CMake options come from ORVANE_WINDOWS_CMAKE_ARGS (a ccache launcher, say).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh

build=${1:-build-win}
deps=${ORVANE_WINDOWS_DEPS:-$build/deps}
bash scripts/windows/install-deps.sh
bash scripts/windows/build-deps.sh "$deps"

# juceaide, which JUCE runs while building, stays the Linux one JUCE's package ships; the
# Windows commands JUCE's steps call have stand-ins in build-tools/.
export PATH="$PWD/scripts/windows/build-tools:$PATH"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
  -DORVANE_WINDOWS_PREFIX="$(realpath "$deps")" \
  -DJUCE_DIR=/usr/lib/x86_64-linux-gnu/cmake/JUCE-7.0.5 \
  ${ORVANE_WINDOWS_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(orvane_jobs 1536)"
echo "windows/build: bundle at $build/Orvane_artefacts/Release/VST3/Orvane.vst3"
