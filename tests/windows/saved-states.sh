#!/usr/bin/env bash
# Saved states across the two systems. The same commands save the same bytes on Windows as
# on Linux, or, where a state holds what sin and cos computed (a factory motion's points, an
# imported set's directions), the same but for their rounding, said exactly. A state saved
# on one system, read and saved again on the other, comes back byte for byte, and each
# system renders the other's state within 1e-5 of what the other renders (a custom set that
# could not be read would be saved again as it came, but not heard).
# usage: saved-states.sh WINDOWS_HOST WINDOWS_BUNDLE LINUX_BUILD
set -u
windows_host=$1 windows_bundle=$2
. "$(dirname "$0")/against-linux.sh" "$3"
need_linux "$linux_host" "$linux_bundle"
kemar=/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa
path=$sources/scripts/demo/circle-path.json

# name|same or rounded|options; a file an option names is given to each system in its own form.
cases=(
    "defaults|same|"
    "the demo path in BINAURAL HQ|same|--path $path --set length=2 --set loop=1 --set binauralHQ=1 --set hrtfProfile=0"
    "a factory motion, aligned interpolation|rounded|--motion 2 --hrtf-interpolation aligned --set dryWet=50 --set smoothOn=1"
)
[ -f "$kemar" ] && cases+=("an imported KEMAR set|rounded|--import-sofa $kemar --set binauralHQ=1 --set hrtfProfile=custom --path $path")

in_windows_form() {
    local option
    for option; do
        if [ "${option#/}" != "$option" ]; then windows_path "$option"; else printf '%s' "$option"; fi
        printf '\n'
    done
}

linux_host_does() { "$linux_host" "$1" "$linux_bundle" "${@:2}" >/dev/null; }
windows_host_does() {
    local options
    mapfile -t options < <(in_windows_form "${@:2}")
    windows "$windows_host" "$1" "$(windows_path "$windows_bundle")" "${options[@]}" >/dev/null
}
save_linux() { linux_host_does info "$@"; }
save_windows() { windows_host_does info "$@"; }
signal=(--signal noise --amplitude 0.3 --seconds 2 --channels 2 --rate 48000)

n=0
for entry in "${cases[@]}"; do
    n=$((n + 1))
    IFS='|' read -r name expected listed <<<"$entry"
    read -r -a options <<<"$listed"
    linux_state=$work/$n-linux.state windows_state=$work/$n-windows.state
    check "$name: saved on both systems" \
        'save_linux "${options[@]}" --save-state "$linux_state" && save_windows "${options[@]}" --save-state "$windows_state"'
    if [ "$expected" = same ]; then
        check "$name: the same bytes ($(stat -c %s "$linux_state" 2>/dev/null) bytes)" 'cmp "$linux_state" "$windows_state"'
    else
        check_states "$name: the same but for rounding" "$linux_state" "$windows_state"
    fi
    check "$name: Linux reads the Windows state" \
        'save_linux --load-state "$windows_state" --save-state "$work/$n-again-linux.state" \
            && cmp "$windows_state" "$work/$n-again-linux.state"'
    check "$name: Windows reads the Linux state" \
        'save_windows --load-state "$linux_state" --save-state "$work/$n-again-windows.state" \
            && cmp "$linux_state" "$work/$n-again-windows.state"'
    check "$name: each system renders the other's state" \
        'linux_host_does render --load-state "$windows_state" "${signal[@]}" --output "$work/$n-linux.wav" \
            && windows_host_does render --load-state "$linux_state" "${signal[@]}" --output "$work/$n-windows.wav"'
    check_renders "$name: the renders are within 1e-5" "$work/$n-linux.wav" "$work/$n-windows.wav" 1e-5
done

[ "$failures" -eq 0 ]
