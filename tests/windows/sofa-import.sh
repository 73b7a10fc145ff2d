#!/usr/bin/env bash
# MIT KEMAR (the SOFA file Debian's libmysofa ships) imported on Windows against Linux:
# through the Windows orvane-host, whose SOFA reader is a Windows process, it renders within
# 1e-5 of the Linux import; the Windows converter, reading and writing in a folder with a
# non-ASCII name, writes a profile the Linux plug-in reads and renders within 1e-5 of its own
# import, the same set but for rounding (state-difference.py).
# usage: sofa-import.sh WINDOWS_HOST WINDOWS_BUNDLE WINDOWS_CONVERTER LINUX_BUILD
set -u
windows_host=$1 windows_bundle=$2 windows_converter=$3
. "$(dirname "$0")/against-linux.sh" "$4"
need_linux "$linux_host" "$linux_bundle"
kemar=/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa
[ -f "$kemar" ] || { echo "skipped: no $kemar (libmysofa1)"; exit 77; }

path=$sources/scripts/demo/circle-path.json
render=(--set length=2 --set loop=1 --set binauralHQ=1 --set hrtfProfile=custom
        --signal noise --amplitude 0.3 --seconds 4 --channels 2 --rate 48000 --bpm 120)

check "the Linux host imports and renders KEMAR" \
    '"$linux_host" render "$linux_bundle" --import-sofa "$kemar" --path "$path" "${render[@]}" \
        --save-state "$work/linux.state" --output "$work/linux.wav" >/dev/null'
check "the Windows host imports and renders KEMAR" \
    'windows "$windows_host" render "$(windows_path "$windows_bundle")" --import-sofa "$(windows_path "$kemar")" \
        --path "$(windows_path "$path")" "${render[@]}" --output "$(windows_path "$work/windows.wav")" >/dev/null'
check_renders "the Windows import renders within 1e-5" "$work/linux.wav" "$work/windows.wav" 1e-5

folder="$work/Têtes ✓"
mkdir "$folder"
cp "$kemar" "$folder/"
check "the Windows converter writes into \"$(basename "$folder")\"" \
    'windows "$windows_converter" "$(windows_path "$folder/$(basename "$kemar")")" "$(windows_path "$folder/kemar.ovhrtf")" >/dev/null \
        && [ -s "$folder/kemar.ovhrtf" ]'
# The Linux state with the Windows profile as its custom set, as if Linux had imported it.
check "the Linux plug-in reads the Windows profile" \
    '/usr/bin/python3 "$here/profile-into-state.py" "$work/linux.state" "$folder/kemar.ovhrtf" "$work/windows-profile.state" \
        && "$linux_host" render "$linux_bundle" --load-state "$work/windows-profile.state" "${render[@]}" \
            --output "$work/windows-profile.wav" >/dev/null'
check_renders "the Windows profile renders on Linux within 1e-5" "$work/linux.wav" "$work/windows-profile.wav" 1e-5
check_states "the Windows profile is the Linux import but for rounding" "$work/linux.state" "$work/windows-profile.state"

[ "$failures" -eq 0 ]
