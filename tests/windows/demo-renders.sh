#!/usr/bin/env bash
# The demo's two renders (scripts/run-demo.sh) by the Windows orvane-host against the Linux
# one: the stereo render identical sample for sample, the binaural one within 1e-5 (its
# kernels are mixed by each compiler's own floating-point code).
# usage: demo-renders.sh WINDOWS_HOST WINDOWS_BUNDLE LINUX_BUILD
set -u
windows_host=$1 windows_bundle=$2
. "$(dirname "$0")/against-linux.sh" "$3"
need_linux "$linux_host" "$linux_bundle"

path=$sources/scripts/demo/circle-path.json
demo=(--set length=2 --set loop=1 --signal noise --amplitude 0.3 --seconds 8 --channels 2 --rate 48000 --bpm 120)
binaural=(--set binauralHQ=1 --set hrtfProfile=0 --compensate-latency)

render_both() {
    local name=$1
    shift
    "$linux_host" render "$linux_bundle" --path "$path" "$@" --output "$work/$name-linux.wav" >/dev/null &&
        windows "$windows_host" render "$(windows_path "$windows_bundle")" --path "$(windows_path "$path")" "$@" \
            --output "$(windows_path "$work/$name-windows.wav")" >/dev/null
}

check "the stereo demo renders on both systems" 'render_both stereo "${demo[@]}"'
check_renders "the stereo demo is identical" "$work/stereo-linux.wav" "$work/stereo-windows.wav" 0
check "the binaural demo renders on both systems" 'render_both binaural "${demo[@]}" "${binaural[@]}"'
check_renders "the binaural demo is within 1e-5" "$work/binaural-linux.wav" "$work/binaural-windows.wav" 1e-5

[ "$failures" -eq 0 ]
