#!/usr/bin/env bash
# Command lines that must be refused before anything is written: one line naming what is
# wrong, exit code 2 for the command line itself and 1 for an input file, and every file
# as it was. The values at the edges of each stated range are taken, and --help states them.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
cd "$work" || exit 1

# 6 s of mono 16-bit noise at 48 kHz (576044 bytes), and copies of it cut short.
/usr/bin/python3 - <<'PY'
import os, wave
for name, frames in (("in.wav", 6 * 48000), ("empty.wav", 0)):
    with wave.open(name, "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(48000)
        w.writeframes(os.urandom(2 * frames))
PY
head -c 30000 in.wav > cut.wav
head -c 44 in.wav > header.wav
cp in.wav other.wav
cp in.wav take.bwf
ln -s in.wav link.wav
ln in.wav hard.wav
mkdir sub

listing() { find . | sort; find . -type f -exec sha256sum {} + | sort; }
# refused CODE MESSAGE COMMAND...: exit CODE, MESSAGE as the only line, nothing changed.
refused() {
    local code=$1 message=$2; shift 2
    local before err got
    before=$(listing)
    err=$("$host" "$@" 2>&1 >/dev/null); got=$?
    if [ "$got" -eq "$code" ] && [ "$err" = "orvane-host: $message" ] && [ "$(listing)" = "$before" ]; then
        ok "$*: $message"
    else
        fail "$*: exit $got (not $code), stderr: $err"
    fi
}
# taken COMMAND...: a render at the edges of the ranges.
taken() { if "$host" "$@" >/dev/null 2>&1; then ok "taken: $*"; else fail "taken: $*"; fi; }

b=$bundle
noise=(--signal noise --seconds 0.05)
same="the output would overwrite the input $work/in.wav"
refused 2 "$same" render "$b" --input in.wav --output in.wav
refused 2 "$same" render "$b" --input in.wav --output ./in.wav
refused 2 "$same" render "$b" --input in.wav --output sub/../in.wav
refused 2 "$same ($work/link.wav is the same file)" render "$b" --input in.wav --output link.wav
refused 2 "$same ($work/hard.wav is the same file)" render "$b" --input in.wav --output hard.wav
refused 2 "$same" render "$b" --input in.wav --input other.wav --output-dir .
refused 2 "$same" render "$b" --input in.wav --output o.wav --save-state in.wav

cut="cut short: its header announces 6.000 s (576044 bytes), the file holds"
refused 1 "cannot read WAV file $work/cut.wav: $cut 0.312 s (30000 bytes)" render "$b" --input cut.wav --output o.wav
refused 1 "cannot read WAV file $work/header.wav: $cut 0.000 s (44 bytes)" render "$b" --input header.wav --output o.wav
refused 1 "cannot read WAV file $work/empty.wav: it holds no samples" render "$b" --input empty.wav --output o.wav
refused 1 "cannot read WAV file $work/cut.wav: $cut 0.312 s (30000 bytes); nothing rendered" \
    render "$b" --input in.wav --input cut.wav --output-dir outs
refused 1 "cannot read WAV file $work/cut.wav: $cut 0.312 s (30000 bytes)" plot --render cut.wav --output levels.png

resample="--rate 96000 differs from the rate of $work/in.wav, 48000 Hz: a render does not resample (leave --rate out to render at the file's rate)"
refused 1 "$resample" render "$b" --input in.wav --rate 96000 --output o.wav
refused 1 "$resample; refused: in.wav, other.wav; nothing rendered" render "$b" --input in.wav --input other.wav --rate 96000 --output-dir outs

refused 2 "--rate must be 8000 to 384000 Hz: '0'" render "$b" "${noise[@]}" --rate 0 --output o.wav
refused 2 "--rate must be 8000 to 384000 Hz: '384001'" render "$b" "${noise[@]}" --rate 384001 --output o.wav
refused 2 "--bpm must be 1 to 999: '1e9'" render "$b" "${noise[@]}" --bpm 1e9 --output o.wav
refused 2 "--bpm must be 1 to 999: '0.5'" render "$b" "${noise[@]}" --bpm 0.5 --output o.wav
refused 2 "--bpm must be 1 to 999: '12e'" render "$b" "${noise[@]}" --bpm 12e --output o.wav
refused 2 "--amplitude must be 0 to 1 (full scale): '100'" render "$b" "${noise[@]}" --amplitude 100 --output o.wav
refused 2 "--amplitude must be 0 to 1 (full scale): '-1'" render "$b" "${noise[@]}" --amplitude -1 --output o.wav
refused 2 "--channels must be 1 or 2: '1.5'" render "$b" "${noise[@]}" --channels 1.5 --output o.wav
refused 2 "--bits must be 32, 24 or 16: '20'" render "$b" "${noise[@]}" --bits 20 --output o.wav
refused 2 "--block must be a whole number 1 to 65536: '0.5'" render "$b" "${noise[@]}" --block 0.5 --output o.wav
refused 2 "--block must be a whole number 1 to 65536: '1e300'" render "$b" "${noise[@]}" --block 1e300 --output o.wav
refused 2 "--start-ppq must be -1000000 to 1000000: '1e300'" render "$b" "${noise[@]}" --start-ppq 1e300 --output o.wav
refused 2 "bad time signature '4.5/4' (N/D, each 1 to 99, e.g. 6/8)" render "$b" "${noise[@]}" --time-signature 4.5/4 --output o.wav
refused 2 "bad time signature '1000000000/1' (N/D, each 1 to 99, e.g. 6/8)" \
    render "$b" "${noise[@]}" --time-signature 1000000000/1 --output o.wav
refused 2 "bad head orientation '400,0,0' (YAW,PITCH,ROLL in degrees, each -360 to 360, e.g. 90,0,0)" \
    render "$b" "${noise[@]}" --head-ypr 400,0,0 --output o.wav
refused 2 "bad head orientation '1e300,0,0' (YAW,PITCH,ROLL in degrees, each -360 to 360, e.g. 90,0,0)" \
    render "$b" "${noise[@]}" --head-ypr 1e300,0,0 --output o.wav
refused 2 "bad window size '99999999999x1' (WxH in pixels, each 1 to 8192, e.g. 1400x950)" \
    screenshot "$b" --size 99999999999x1 --output w.png
refused 2 "bad point for --click: '99999999999,1' (X,Y in window pixels, each 0 to 8191, e.g. 820,660)" \
    screenshot "$b" --click 99999999999,1 --output w.png
refused 2 "value out of range for 'x': 1.5 (-1 to 1)" render "$b" "${noise[@]}" --set x=1.5 --output o.wav

refused 2 "cannot write $work/o.mp3: a render is a WAV file, its name must end in .wav" render "$b" "${noise[@]}" --output o.mp3
refused 2 "cannot write $work/o: a render is a WAV file, its name must end in .wav" render "$b" "${noise[@]}" --output o
refused 2 "cannot write $work/outs/take.bwf: a render is a WAV file, its name must end in .wav" \
    render "$b" --input in.wav --input take.bwf --output-dir outs
refused 2 "cannot write $work/p.jpg: a picture is a PNG file, its name must end in .png" plot "$b" --motion 1 --output p.jpg
refused 2 "cannot write $work/levels.svg: a picture is a PNG file, its name must end in .png" plot --render in.wav --output levels.svg
refused 2 "cannot write $work/w.jpg: a picture is a PNG file, its name must end in .png" screenshot "$b" --output w.jpg

taken render "$b" "${noise[@]}" --rate 8000 --bpm 1 --amplitude 0 --block 1 --start-ppq -1000000 --time-signature 1/1 \
    --head-ypr -360,-360,-360 --output low.WAV
taken render "$b" "${noise[@]}" --rate 384000 --bpm 999 --amplitude 1 --block 65536 --start-ppq 1000000 \
    --time-signature 99/99 --head-ypr 360,360,360 --output high.wav
taken render "$b" --input in.wav --rate 48000 --output same-rate.wav
# At amplitude 1 the generated signals reach full scale and no further (32-bit float
# outputs, which nothing clips).
peak_of() {
    /usr/bin/python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read()
at = 12
while data[at:at + 4] != b"data":
    at += 8 + struct.unpack("<I", data[at + 4:at + 8])[0]
size = struct.unpack("<I", data[at + 4:at + 8])[0]
print(max(abs(v) for v in struct.unpack("<%df" % (size // 4), data[at + 8:at + 8 + size])))' "$1"
}
for signal in sine:997 sweep:20:20000 noise impulse; do
    "$host" render "$b" --signal "$signal" --seconds 0.5 --amplitude 1 --output "${signal%%:*}.wav" >/dev/null
    peak=$(peak_of "${signal%%:*}.wav")
    check "$signal at amplitude 1 peaks at $peak" "awk 'BEGIN { exit !($peak >= 0.99 && $peak <= 1.0) }'"
done

help=$("$host" --help)
for range in "8000 to 384000 Hz" "a whole number 1 to 65536" "-1000000 to 1000000" "tempo, 1 to 999" "0 to 1 (full scale" \
             "N and D each 1 to 99" "each -360 to 360" "each 1 to 8192" "each 0 to 8191" "a WAV file named .wav" "named .png" \
             "2 for a command line refused"; do
    check "--help states '$range'" 'printf "%s" "$help" | tr -s " \n" " " | grep -qF -- "$range"'
done

echo "$failures failed"
[ "$failures" -eq 0 ]
