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
check "summary fields" 'grep -qE "^rendered 2\.000 s at 48000 Hz, 1 in / 2 out, latency 0 samples \(0\.0 ms\), no motion: passed through unchanged, L peak -?[0-9.]+ / RMS -?[0-9.]+ dBFS, R peak -?[0-9.]+ / RMS -?[0-9.]+ dBFS, [0-9.]+× real time -> .*short\.wav$" "$work/out"'
# A centred 0.5 sine through the stereo spatialiser: both channels at most the input's -6 dB
# peak and their RMS 3 dB under their peak.
check "peak and RMS of a sine" 'echo "$summary" | awk -F"L peak " "{split(\$2, a, \" \"); exit !(a[1] <= -5.9 && a[1] > -20 && a[1] - a[4] > 2.8 && a[1] - a[4] < 3.3)}"'
check "nothing on stderr when piped" '[ ! -s "$work/err" ]'

# The summary says when the sound passed through unchanged, and why when nothing moved it;
# the files themselves are compared with the input.
# A stereo input whose sides differ.
"$host" render "$bundle" --signal noise --seconds 1 --set pathOn=0 --set x=0.5 --output "$work/in.wav" >/dev/null
while read -r expected options; do
    line=$("$host" render "$bundle" --input "$work/in.wav" $options --output "$work/through.wav")
    verdict=$(/usr/bin/python3 - "$work/in.wav" "$work/through.wav" <<'PY'
import sys
def samples(name):
    data = open(name, "rb").read()
    return data[data.index(b"data") + 8:]
print("unchanged" if samples(sys.argv[1]) == samples(sys.argv[2]) else "changed")
PY
)
    case $expected in
        no-motion) note="no motion: passed through unchanged"; want=unchanged ;;
        unchanged) note="passed through unchanged"; want=unchanged ;;
        *) note=""; want=changed ;;
    esac
    if [ -n "$note" ]; then says='echo "$line" | grep -q ", $note, L peak"'; else says='! echo "$line" | grep -q "passed through"'; fi
    check "pass-through with '${options:-no options}': $verdict, summary $expected" '[ "$verdict" = "$want" ] && eval "$says"'
done <<'CASES'
no-motion
no-motion --set pathOn=0
moved     --set pathOn=0 --set x=0.5
moved     --motion 1
unchanged --motion 1 --set dryWet=0
moved     --motion 1 --set binauralHQ=1 --compensate-latency
CASES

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
