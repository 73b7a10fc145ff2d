#!/usr/bin/env bash
# orvane-host screenshot on Windows shows what real pointer events open over the plug-in's
# window, as on Linux (tests/host/screenshot.sh): a menu after a click, an explanation after
# a rest, the head turned by a fixed pose; a click on the rack's side opens nothing.
# usage: driven-window.sh WINDOWS_HOST WINDOWS_BUNDLE PATH_FILE LINUX_BUILD
set -u
windows_host=$1 windows_bundle=$2 path_file=$3
. "$(dirname "$0")/against-linux.sh" "$4"
png_difference=$linux/tests/orvane_png_difference
need_linux "$png_difference"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X display"; exit 77; }

shot() {
    local name=$1
    shift
    windows "$windows_host" screenshot "$(windows_path "$windows_bundle")" --size 1184x800 \
        --path "$(windows_path "$path_file")" "$@" --output "$(windows_path "$work/$name.png")" >/dev/null
}
check "the still window" 'shot still'
check "a click on the rack's side" 'shot wood-clicked --click 20,400'
check "a click on the HRTF library's button" 'shot menu-clicked --click 824,660'
check "a rest on the HRTF library's button" 'shot menu-hovered --hover 824,660'
check "a fixed head pose, turned left" 'shot head-turned --head-ypr 90,0,0'

# Pixels that differ clearly, with the limits of the Linux test.
changed() { "$png_difference" "$work/$1.png" "$work/$2.png" 2>/dev/null || echo -1; }
within() { local n; n=$(changed "$2" "$3"); check "$1 ($n pixels changed)" "[ $n -ge 0 ] && [ $n $4 ]"; }
within "nothing opens on the rack's side" still wood-clicked "-lt 50"
within "the click opens the menu" still menu-clicked "-gt 20000"
within "the rest shows the explanation" still menu-hovered "-gt 3000"
within "the menu and the explanation differ" menu-clicked menu-hovered "-gt 3000"
within "the head turns on the canvas" still head-turned "-gt 2000"

[ "$failures" -eq 0 ]
