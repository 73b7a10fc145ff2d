#!/usr/bin/env bash
# orvane-host screenshot makes a PNG of the plug-in's window at the asked size.
# usage: screenshot.sh ORVANE_HOST BUNDLE PATH_FILE
set -euo pipefail
host="$1" bundle="$2" path="$3"
out=$(mktemp --suffix .png)
trap 'rm -f "$out"' EXIT

xvfb-run -a -s "-screen 0 1920x1200x24" "$host" screenshot "$bundle" --size 1421x960 --path "$path" --output "$out"
file "$out" | grep -q "PNG image data, 1421 x 960" || { file "$out"; exit 1; }

# Without an X display it says so instead of crashing.
if env -u DISPLAY "$host" screenshot "$bundle" --output "$out" 2>/dev/null; then exit 1; fi
echo "screenshot: 1421 x 960 PNG"
