#!/usr/bin/env bash
# The LV2 bundle in a real LV2 host: Ardour 7, headless (Dummy backend), loads Orvane
# with a preset made from orvane-host's settings and exports a test signal through it.
# orvane-host renders Ardour's own dry export through the VST3 bundle with the same
# settings; the two renders must agree sample for sample and report the same latency.
# Skips (77) without ardour7-lua.
set -euo pipefail
host=$1 vst3=$2
lv2_dir=$(cd "$3" && pwd) # lilv takes absolute folders only
here=$(cd "$(dirname "$0")" && pwd)

command -v ardour7-lua >/dev/null || { echo "skipped: ardour7-lua not installed (apt-get install ardour)"; exit 77; }
# A sanitizer's run time must be loaded first; Ardour does not load it for a plug-in.
if nm -D "$lv2_dir/Orvane.lv2/libOrvane.so" 2>/dev/null | grep -qE "__(asan|tsan|msan)_init"; then
    echo "skipped: the LV2 module is built with a sanitizer, which Ardour cannot load"; exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Ardour keeps its configuration, scripts and export formats under XDG_CONFIG_HOME.
mkdir -p "$work/config/ardour7" "$work/presets"
cp -r "$here/ardour/scripts" "$here/ardour/export" "$work/config/ardour7/"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export LV2_PATH="$lv2_dir:$work/presets"

failures=0

render_case() {
    local name=$1 seconds=$2
    shift 2
    local preset="Orvane-Test-$name"

    "$host" info "$vst3" "$@" --save-lv2-preset "$work/presets/$preset.lv2" >/dev/null
    # Debian's Ardour 7 corrupts its own heap now and then in a headless session that runs a
    # Lua DSP processor (an empty one, with Ardour's own a-Delay, does it too) and dies of a
    # signal: such a run is repeated. A run that ends with an error fails at once.
    local ardour_log status attempt
    for attempt in 1 2 3 4 5 6; do
        rm -rf "$work/session-$name"
        status=0
        ardour_log=$(timeout 300 ardour7-lua "$here/ardour-render.lua" "$work/session-$name" "$preset" "$seconds" \
                         "$work/$name-ardour.wav" "$work/$name-dry.wav" 2>&1) || status=$?
        [ "$status" -gt 128 ] || break
        echo "note $name: Ardour died of signal $((status - 128)) (attempt $attempt), repeating"
    done
    [ "$status" -eq 0 ] || {
        echo "FAIL $name: Ardour did not render"; printf '%s\n' "$ardour_log" | tail -5; failures=$((failures + 1)); return; }

    local summary
    summary=$("$host" render "$vst3" "$@" --input "$work/$name-dry.wav" --output "$work/$name-vst3.wav")

    local ardour_latency vst3_latency
    ardour_latency=$(printf '%s\n' "$ardour_log" | sed -n 's/^plug-in: Orvane, latency \([0-9]*\) samples$/\1/p')
    vst3_latency=$(printf '%s\n' "$summary" | sed -n 's/.*latency \([0-9]*\) samples.*/\1/p')

    local comparison
    if comparison=$(/usr/bin/python3 "$here/compare-renders.py" "$work/$name-ardour.wav" "$work/$name-vst3.wav" \
                        "$work/$name-dry.wav" 2>&1) && [ "$ardour_latency" = "$vst3_latency" ]; then
        echo "ok   $name: latency $ardour_latency samples in both; $comparison"
    else
        echo "FAIL $name: latency Ardour '$ardour_latency', VST3 '$vst3_latency'; $comparison"
        failures=$((failures + 1))
    fi
}

# The stereo spatialiser on a rising, smoothed loop of one bar, 80 % wet.
render_case stereo 6 --path "$here/rising-path.txt" --set length=2 --set smoothOn=1 \
    --set smoothAmount=60 --set dryWet=80
# BINAURAL HQ (factory KEMAR set) on the demo circle: latency reported on the LV2 port.
render_case binaural 4 --path "$here/../../scripts/demo/circle-path.json" --set length=2 \
    --set binauralHQ=1 --set hrtfProfile=1

[ "$failures" -eq 0 ]
