#!/usr/bin/env bash
# Runs the Windows build's checks under Wine, in a Wine prefix of their own on a headless X
# display (JUCE's message window needs one):
#   scripts/windows/check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build-win}
WINEPREFIX=$(mktemp -d -t orvane-wine.XXXXXX)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    wineboot --init 2>/dev/null
    ctest --test-dir "$1" --output-on-failure --timeout 900' check "$build"
