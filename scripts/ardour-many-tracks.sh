#!/usr/bin/env bash
# Orvane in a real host's project of many tracks: headless Ardour 7 (Dummy backend) makes
# TRACKS mono tracks, each with Ardour's noise generator and Orvane in BINAURAL HQ on the
# demo circle, at RATE, and exports SECONDS of the master bus. Reports Ardour's peak
# resident memory and wall time (GNU time), the memory and time of each stage, and the
# export's speed. A measurement, not a test: it takes a minute or more.
#   scripts/ardour-many-tracks.sh [TRACKS] [RATE] [SECONDS]     (default 32 96000 10)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

tracks=${1:-32} rate=${2:-96000} seconds=${3:-10}
lv2_dir=$(cd "$ORVANE_BUILD/Orvane_artefacts/Release/LV2" && pwd) # lilv takes absolute folders only
here=$(pwd)

command -v ardour7-lua >/dev/null || { echo "ardour-many-tracks: ardour7-lua not installed (apt-get install ardour)"; exit 1; }
[ -x /usr/bin/time ] || { echo "ardour-many-tracks: GNU time not installed (apt-get install time)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Ardour keeps its configuration, scripts and export formats under XDG_CONFIG_HOME.
mkdir -p "$work/config/ardour7" "$work/presets"
cp -r tests/lv2/ardour/export "$work/config/ardour7/"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export LV2_PATH="$lv2_dir:$work/presets"

preset=Orvane-Many-Tracks
"$ORVANE_HOST" info "$ORVANE_VST3_BUNDLE" --path scripts/demo/circle-path.json --set length=2 --set binauralHQ=1 \
    --save-lv2-preset "$work/presets/$preset.lv2" >/dev/null

echo "ardour-many-tracks: $tracks tracks of Orvane in BINAURAL HQ, $((rate / 1000)) kHz, export of $seconds s," \
     "$(nproc) cores"

# Debian's Ardour 7 corrupts its own heap now and then in a headless session that runs a
# Lua DSP processor and dies of a signal (see tests/lv2/lv2-in-ardour.sh): such a run is repeated.
status=0
for attempt in 1 2 3 4 5 6; do
    rm -rf "$work/session"
    status=0
    /usr/bin/time -v -o "$work/time.txt" timeout 900 ardour7-lua "$here/scripts/ardour-many-tracks.lua" \
        "$work/session" "$preset" "$tracks" "$rate" "$seconds" "$work/export.wav" >"$work/ardour.log" 2>&1 || status=$?
    [ "$status" -gt 128 ] || break
    echo "note: Ardour died of signal $((status - 128)) (attempt $attempt), repeating"
done
if [ "$status" -ne 0 ] || ! grep -q "^stage: export" "$work/ardour.log"; then
    echo "ardour-many-tracks: Ardour did not export (status $status)"; tail -20 "$work/ardour.log"; exit 1
fi

grep -E "^(stage|plug-in):" "$work/ardour.log" | sed 's/^/  /'
peak_kib=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.txt")
wall=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
export_s=$(sed -n 's/^stage: export of [0-9.]* s *\([0-9.]*\) s.*/\1/p' "$work/ardour.log")
# The export must carry the tracks' sound: a silent one would mean Orvane did not run.
levels=$(sox "$work/export.wav" -n stats 2>&1 | grep -v WARN | awk '/^Pk lev dB/ { pk = $4 } /^RMS lev dB/ { rms = $4 } END { print pk, rms }')
echo "  exported $(soxi -c "$work/export.wav" 2>/dev/null) channels at $(soxi -r "$work/export.wav" 2>/dev/null) Hz," \
     "peak and RMS $levels dBFS"
echo "  Ardour's peak resident memory: $((peak_kib / 1024)) MiB; whole run $wall (m:ss);" \
     "export of $seconds s in $export_s s ($(awk -v s="$seconds" -v e="$export_s" 'BEGIN { printf "%.1f", s / e }')x real time)"
