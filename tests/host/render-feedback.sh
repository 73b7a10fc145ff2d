#!/usr/bin/env bash
# orvane-host tells what it rendered: one summary line on standard output after every
# render, a progress bar on standard error only in a terminal and only for renders that
# take longer than a second.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"

# Piped: the summary and nothing on standard error.
"$host" render "$bundle" --signal sine:1000 --amplitude 0.5 --channels 1 --seconds 2 --set pathOn=0 \
    --output "$work/short.wav" >"$work/out" 2>"$work/err"
summary=$(cat "$work/out")
echo "summary: $summary"
check "one summary line" '[ "$(grep -c . "$work/out")" -eq 1 ]'
check "summary fields" 'grep -qE "^rendered 2\.000 s at 48000 Hz, 1 in / 2 out, latency 0 samples \(0\.0 ms\), L peak -?[0-9.]+ / RMS -?[0-9.]+ dBFS, R peak -?[0-9.]+ / RMS -?[0-9.]+ dBFS, [0-9.]+× real time -> .*short\.wav$" "$work/out"'
# A centred 0.5 sine through the stereo spatialiser: both channels at most the input's -6 dB
# peak and their RMS 3 dB under their peak.
check "peak and RMS of a sine" 'echo "$summary" | awk -F"L peak " "{split(\$2, a, \" \"); exit !(a[1] <= -5.9 && a[1] > -20 && a[1] - a[4] > 2.8 && a[1] - a[4] < 3.3)}"'
check "nothing on stderr when piped" '[ ! -s "$work/err" ]'

# BINAURAL HQ at 384 kHz renders only a few times faster than real time: 16 s take well
# over a second. In a terminal (script gives it one) the bar appears, then is cleared.
long="--signal noise --seconds 16 --rate 384000 --channels 1 --bits 16 --set binauralHQ=1"
long+=" --path $(dirname "$0")/../../scripts/demo/circle-path.json --output $work/long.wav"
script -qfec "$host render $bundle $long" "$work/tty" >/dev/null
check "progress bar in a terminal" 'grep -q "rendering long.wav" "$work/tty" && grep -q "% " "$work/tty" && grep -q "left" "$work/tty"'
check "the bar is cleared before the summary" 'grep -q $'"'"'\r\033\[Krendered 16.000 s'"'"' "$work/tty"'

# The same render piped shows no bar.
"$host" render "$bundle" $long >/dev/null 2>"$work/err"
check "no bar when piped, even for a long render" '[ ! -s "$work/err" ]'

[ "$failures" -eq 0 ]
