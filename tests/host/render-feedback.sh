#!/usr/bin/env bash
# orvane-host tells what it rendered: one summary line on standard output after every
# render, and a progress bar on standard error as --progress asks.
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

# The bar through --progress, on a short render: always draws it whatever the time, in a
# terminal (script gives it one) or into a log, and clears it before the summary; never
# draws none even in a terminal; auto, piped, none. When auto's bar appears in a terminal
# is a matter of time, left to the unit test of its rule.
short="--signal noise --seconds 1 --channels 1 --motion 1 --output $work/bar.wav"
script -qfec "$host render $bundle $short --progress always" "$work/tty" >/dev/null
check "always: a bar in a terminal" 'grep -q "rendering bar.wav" "$work/tty" && grep -q "% " "$work/tty" && grep -q "left" "$work/tty"'
check "always: the bar is cleared before the summary" 'grep -q $'"'"'\r\033\[Krendered 1.000 s'"'"' "$work/tty"'
"$host" render "$bundle" $short --progress always >/dev/null 2>"$work/err"
check "always: a bar in a log" 'grep -q "rendering bar.wav" "$work/err" && grep -q "left" "$work/err"'
script -qfec "$host render $bundle $short --progress never" "$work/tty" >/dev/null
check "never: no bar in a terminal" '! grep -q "rendering bar.wav" "$work/tty" && grep -q "^rendered 1.000 s" "$work/tty"'
"$host" render "$bundle" $short --progress auto >/dev/null 2>"$work/err"
check "auto: no bar when piped" '[ ! -s "$work/err" ]'
"$host" render "$bundle" $short --progress sometimes >/dev/null 2>"$work/err"
code=$?
check "a bad --progress is refused as a usage error" '[ "$code" -eq 2 ] && grep -qx "orvane-host: bad value for --progress: '"'"'sometimes'"'"' (auto, always or never)" "$work/err"'

[ "$failures" -eq 0 ]
