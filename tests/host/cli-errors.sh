#!/usr/bin/env bash
# orvane-host must refuse bad input with one clear line and a non-zero exit, never a crash.
set -u
host=$1
bundle=$2
converter=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'not a wav file' > "$work/bad.wav"
failures=0
total=0

expect_error() {
    local what=$1 pattern=$2
    shift 2
    total=$((total + 1))
    local err code
    err=$("$host" "$@" 2>&1 >/dev/null)
    code=$?
    local lines
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$code" -eq 0 ] || [ "$code" -ge 128 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q -- "$pattern"; then
        echo "FAIL $what: exit $code, stderr: $err"
        failures=$((failures + 1))
    else
        echo "ok   $what: $err"
    fi
}

expect_error "missing bundle"      "no plug-in bundle"      info "$work/none.vst3"
expect_error "not a bundle"        "not a loadable VST3"    info "$work"
expect_error "unknown command"     "unknown command"        play "$bundle"
expect_error "unknown parameter"   "unknown parameter id"   info "$bundle" --set nope=1
expect_error "non-numeric value"   "bad value"              info "$bundle" --set x=abc
expect_error "value out of range"  "out of range for 'x': 1.5 (-1 to 1)$" info "$bundle" --set x=1.5
expect_error "switch out of range" "out of range for 'loop': 2 (0 or 1)$" info "$bundle" --set loop=2
expect_error "choice out of range" "out of range for 'length': 11 (0 = 1 Beat, 1 = 2 Beats, 2 = 1 Bar, .*, 10 = Full Take)$" \
    info "$bundle" --set length=11
expect_error "unknown choice name" "unknown choice for 'triggerMode': 'soon' (0 = Now, 1 = Next Beat, 2 = Next Bar)$" \
    info "$bundle" --set triggerMode=soon
expect_error "name of several choices" "'bar' fits several choices of 'length': 1 Bar, 2 Bars, 4 Bars, 8 Bars, 16 Bars, 32 Bars, 64 Bars, 128 Bars" \
    info "$bundle" --set length=bar
expect_error "normalised too big"  "must be 0..1"           info "$bundle" --set-normalised x=2
# A WAV file refused says why.
python3 -c "
import struct, sys
fmt = struct.pack('<HHIIHH', 2, 1, 8000, 4000, 256, 4) + struct.pack('<HH', 2, 2036)
body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', 256) + bytes(256)
open(sys.argv[1], 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)" "$work/adpcm.wav"
expect_error "not a WAV"           "cannot read WAV file $work/bad.wav: not a WAV file$" render "$bundle" --input "$work/bad.wav" --output "$work/o.wav"
expect_error "missing WAV"         "cannot read WAV file $work/none.wav: no such file$" render "$bundle" --input "$work/none.wav" --output "$work/o.wav"
expect_error "a folder as WAV"     "cannot read WAV file $work: it is a folder$" render "$bundle" --input "$work" --output "$work/o.wav"
expect_error "unsupported WAV"     "cannot read WAV file $work/adpcm.wav: unsupported WAV format (format code 2, 4 bits)$" \
    render "$bundle" --input "$work/adpcm.wav" --output "$work/o.wav"
expect_error "level plot of a non-WAV" "cannot read WAV file $work/bad.wav: not a WAV file$" plot --render "$work/bad.wav" --output "$work/o.png"
expect_error "missing output"      "needs --output"         render "$bundle" --signal noise
expect_error "bad signal"          "unknown signal"         render "$bundle" --signal square --output "$work/o.wav"
expect_error "bad rate"            "--rate"                 render "$bundle" --rate 100 --output "$work/o.wav"
printf '{"points": [[12345678901234567890, 0, 0, 0], [1, 0, 0, 1]]}' > "$work/long.json"
expect_error "overlong number"     "more than 18 digits"    info "$bundle" --path "$work/long.json"
printf '{"points": [[2e50000, 0, 0, 0], [1, 0, 0, 1]]}' > "$work/exponent.json"
expect_error "overlong exponent"   "exponent of more than 4" info "$bundle" --path "$work/exponent.json"
printf '0 0 0 0\n1e39 0 0 1\n' > "$work/huge.txt"
expect_error "beyond a float"      "line 2"                 info "$bundle" --path "$work/huge.txt"
printf '0 0 0 0\n1 0 0 1e999999999999\n' > "$work/exponent.txt"
expect_error "text exponent"       "line 2"                 info "$bundle" --path "$work/exponent.txt"
expect_error "missing state file"  "cannot read state"      info "$bundle" --load-state "$work/none.state"
expect_error "unknown motion"      "unknown factory motion" info "$bundle" --motion 0
expect_error "bad sample format"   "--bits must be"         render "$bundle" --bits 8 --output "$work/o.wav"
expect_error "batch without dir"   "need --output-dir"      render "$bundle" --input "$work/a.wav" --input "$work/b.wav"
expect_error "plot without output" "needs --output"         plot "$bundle" --motion 1
expect_error "plot without input"  "needs --render"         plot --output "$work/o.png"
expect_error "messages and more"   "messages takes no bundle" messages "$bundle"
# A refused SOFA file: the file, then the refusal in English with its code.
printf 'not an HDF5 file' > "$work/bad.sofa"
expect_error "not a SOFA file" "^orvane-host: bad.sofa: import refused (sofa-library-refused): libmysofa refuses the file: invalid SOFA format$" \
    info "$bundle" --import-sofa "$work/bad.sofa"
expect_error "not a .sofa name" "^orvane-host: bad.wav: import refused (sofa-extension): the file's extension must be .sofa$" \
    info "$bundle" --import-sofa "$work/bad.wav"

# The converter says the same.
if [ -n "$converter" ]; then
    host=$converter
    expect_error "converter refusal" "^$work/bad.sofa: import refused (sofa-library-refused): libmysofa refuses the file: invalid SOFA format$" \
        "$work/bad.sofa" "$work/out.ovhrtf"
    # Its output place is checked before the input is even read.
    expect_error "converter output folder missing" "^cannot write $work/none/out.ovhrtf: no folder $work/none$" \
        "$work/bad.sofa" "$work/none/out.ovhrtf"
    expect_error "converter output is a folder" "^cannot write $work: it is a folder$" "$work/bad.sofa" "$work"
    kemar=/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa
    if [ -f "$kemar" ]; then
        # Its input is never replaced by its output, whatever the spelling.
        cp "$kemar" "$work/kemar.sofa"
        expect_error "converter output is its input" "^the output would overwrite the input $work/kemar.sofa$" \
            "$work/kemar.sofa" "$work/./kemar.sofa"
        total=$((total + 1))
        if cmp -s "$kemar" "$work/kemar.sofa"; then echo "ok   converter input kept"; else echo "FAIL converter input kept"; failures=$((failures + 1)); fi
        # A full disk (the converter ignores SIGXFSZ): the error line and no file, whole or
        # partial, left behind.
        total=$((total + 1))
        err=$( (ulimit -f 64; "$converter" "$kemar" "$work/full.ovhrtf") 2>&1 >/dev/null); code=$?
        if [ "$code" -eq 1 ] && [ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] && printf '%s' "$err" | grep -q "File too large" \
                && [ -z "$(find "$work" -name '*full*')" ]; then
            echo "ok   converter on a full disk: $err"
        else
            echo "FAIL converter on a full disk: exit $code, stderr: $err, left: $(find "$work" -name '*full*')"
            failures=$((failures + 1))
        fi
    fi
fi

echo "$((total - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
