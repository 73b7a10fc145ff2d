#!/usr/bin/env bash
# orvane-host screenshot makes a PNG of the plug-in's window at the asked size, and shows
# what real pointer events open over it: a menu after a click, an explanation after a rest.
# usage: screenshot.sh ORVANE_HOST BUNDLE PATH_FILE PNG_DIFFERENCE
set -euo pipefail
host="$1" bundle="$2" path="$3" difference="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

said=$(xvfb-run -a -s "-screen 0 1920x1200x24" "$host" screenshot "$bundle" --size 1421x960 --path "$path" --output "$work/big.png")
file "$work/big.png" | grep -q "PNG image data, 1421 x 960" || { file "$work/big.png"; exit 1; }
[ "$said" = "screenshot 1421x960 -> $work/big.png" ] || { echo "screenshot said: $said"; exit 1; }

# One X server for all pictures at 100 %, a screen no larger than the window. The same
# settings give the same picture but for a few antialiased pixels, so what opened is what
# differs clearly over a large area.
cat >"$work/shots.sh" <<'SHOTS'
shot=("$1" screenshot "$2" --path "$3")
"${shot[@]}" --output "$4/still.png"
"${shot[@]}" --click 20,400 --output "$4/wood-clicked.png"     # the rack's side: nothing opens
"${shot[@]}" --click 824,660 --output "$4/menu-clicked.png"    # the HRTF library's button
"${shot[@]}" --hover 824,660 --output "$4/menu-hovered.png"    # its explanation
"${shot[@]}" --head-ypr 90,0,0 --output "$4/head-turned.png" # a fixed head pose, turned left
SHOTS
xvfb-run -a -s "-screen 0 1184x800x24" bash "$work/shots.sh" "$host" "$bundle" "$path" "$work"
changed() { "$difference" "$work/$1.png" "$work/$2.png"; }
[ "$(changed still wood-clicked)" -lt 50 ] || { echo "a click on the rack's side changed the picture"; exit 1; }
# The menu covers some 400 x 250 pixels, the explanation some 300 x 60.
[ "$(changed still menu-clicked)" -gt 20000 ] || { echo "a click on the HRTF library's button opened nothing"; exit 1; }
[ "$(changed still menu-hovered)" -gt 3000 ] || { echo "resting on the HRTF library's button showed no explanation"; exit 1; }
[ "$(changed menu-clicked menu-hovered)" -gt 3000 ] || { echo "the menu and the explanation look the same"; exit 1; }
# The head turned by the tracker: the cone where it faces, its headphones and the badge.
[ "$(changed still head-turned)" -gt 2000 ] || { echo "a head pose did not turn the listener on the canvas"; exit 1; }

# Points outside the window and malformed ones are refused before anything opens.
for bad in "--click 1184,10" "--hover 5" "--click -3,4"; do
    if "$host" screenshot "$bundle" $bad --output "$work/bad.png" 2>/dev/null; then echo "accepted $bad"; exit 1; fi
done

# Without an X display it says so instead of crashing.
if env -u DISPLAY "$host" screenshot "$bundle" --output "$work/bad.png" 2>/dev/null; then exit 1; fi
echo "screenshot: 1421 x 960 PNG; a click opens the HRTF library, a rest its explanation, a head pose turns the listener"
