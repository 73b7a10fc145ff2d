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
    # With no window manager, Wine waits some 2 s for each window it hides unless it manages
    # its windows itself.
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
    ctest --test-dir "$1" --output-on-failure --timeout 900' check "$build"
