#!/usr/bin/env bash
# The window's first frames on Windows against Linux: orvane-host's screenshot of the bundle
# at one size, and the Standalone app's window as it first paints. Text is drawn by GDI on Windows and by FreeType on Linux, so
# the pictures are compared within limits set above what correct frames differ by, far
# below what a black frame, a missing panel or another picture differs by.
# usage: first-frames.sh WINDOWS_HOST WINDOWS_BUNDLE WINDOWS_APP FRAME_DIFFERENCE LINUX_BUILD
set -u
windows_host=$1 windows_bundle=$2 windows_app=$3 frame_difference=$4
. "$(dirname "$0")/against-linux.sh" "$5"
need_linux "$linux_host" "$linux_bundle" "$linux_standalone"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X display"; exit 77; }

# Correct frames, Windows against Linux, differ in 0.13 % of their pixels by more than 24
# levels (text edges) and in no 16 x 16 block by more than 4.1 levels on average. Wrong
# ones differ in 24 blocks and more: the dry/wet slider at 50 % instead of 100 %, 41 with
# the height slider's panel gone, 456 with the bottom panel gone, 2878 for a black frame.
most_clear_percent=1 most_blocks=4
size=1184x800
wait_seconds=300

same_picture() {
    local said
    if said=$(windows "$frame_difference" "$(windows_path "$2")" "$(windows_path "$3")" $most_clear_percent $most_blocks); then
        ok "$1: ${said//$'\r'/}"
    else
        fail "$1: ${said//$'\r'/}"
    fi
}

# Each app as it starts the first time: no saved settings (Linux's in HOME, Windows' in the
# Wine prefix's application data).
appdata_settings="${WINEPREFIX:-$HOME/.wine}/drive_c/users/$(id -un)/AppData/Roaming/Orvane.settings"
rm -f "$appdata_settings"
mkdir "$work/home"
first_frame() { /usr/bin/python3 "$here/first-frame.py" Orvane "$@" 2>>"$work/apps.log"; }
linux_size=$(HOME=$work/home first_frame "$work/app-linux.png" $wait_seconds -- "$linux_standalone")
check "the Linux app's window opens (${linux_size:-none})" '[ -n "$linux_size" ]'
check "the Windows app's window opens at the same size" \
    '[ -n "$linux_size" ] && first_frame "$work/app-windows.png" $wait_seconds "$linux_size" \
        -- env LC_ALL=C.UTF-8 wine "$windows_app" >/dev/null'
rm -f "$appdata_settings"
check "orvane-host screenshot on both systems" \
    'windows "$windows_host" screenshot "$(windows_path "$windows_bundle")" --size $size \
            --output "$(windows_path "$work/host-windows.png")" >/dev/null \
        && "$linux_host" screenshot "$linux_bundle" --size $size --output "$work/host-linux.png" >/dev/null'
same_picture "the screenshots match" "$work/host-linux.png" "$work/host-windows.png"
same_picture "the apps' first frames match" "$work/app-linux.png" "$work/app-windows.png"

[ "$failures" -eq 0 ] || { cat "$work/apps.log"; exit 1; }
