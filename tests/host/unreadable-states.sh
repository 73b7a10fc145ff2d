#!/usr/bin/env bash
# A state file the plug-in cannot read (cut short, random bytes, another kind of file,
# empty, or a custom HRTF set damaged by one character) is refused by every command that
# loads one, with one line and a non-zero exit, before anything is rendered or written: no
# output appears and the project stays as it was.
# usage: unreadable-states.sh ORVANE_HOST BUNDLE
set -u
host=$1
bundle=$2
. "$(dirname "$0")/../checks.sh"

# The project: a path, X, smoothing and the mix changed.
"$host" info "$bundle" --motion 7 --set x=0.5 --set smoothOn=1 --set smoothAmount=40 --set dryWet=70 \
    --save-state "$work/project.state" >/dev/null 2>&1 || { echo "FAIL could not save the project"; exit 1; }
"$host" render "$bundle" --signal noise --seconds 0.2 --output "$work/take.wav" >/dev/null 2>&1 \
    || { echo "FAIL could not render a WAV file"; exit 1; }
cp "$work/take.wav" "$work/other.wav"

size=$(stat -c %s "$work/project.state")
# The file ends with the root's '>' and a NUL: size - 2 bytes lack only the '>'.
head -c 10 "$work/project.state" > "$work/cut-at-10.state"
head -c $((size / 2)) "$work/project.state" > "$work/cut-in-half.state"
head -c $((size - 2)) "$work/project.state" > "$work/one-byte-short.state"
LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 3000; i++) printf "%c", int(rand() * 256) }' > "$work/random.state"
printf 'hello' > "$work/hello.state"
cp "$work/take.wav" "$work/wav.state"
: > "$work/empty.state"
# The project with the first coordinate of its path changed, its length field following.
with_coordinate() {
    python3 - "$work/project.state" "$2" "$1" <<'PY'
import re, struct, sys
data = open(sys.argv[1], 'rb').read()
xml = re.sub(rb'<P x="[^"]*"', b'<P x="' + sys.argv[3].encode() + b'"', data[8:-1], count=1)
open(sys.argv[2], 'wb').write(data[:4] + struct.pack('<I', len(xml)) + xml + b'\0')
PY
}
with_coordinate 0.25 "$work/coordinate-0.25.state"
"$host" info "$bundle" --load-state "$work/coordinate-0.25.state" >/dev/null 2>&1 || fail "a changed coordinate that a float holds is refused"
rm "$work/coordinate-0.25.state"
# Coordinates no float holds.
for coordinate in nan inf 1e39; do
    with_coordinate "$coordinate" "$work/coordinate-$coordinate.state"
done
damages="cut-at-10 cut-in-half one-byte-short random hello wav empty coordinate-nan coordinate-inf coordinate-1e39"

# A project with an imported set, one character of the set's stored text changed to another
# of the encoding's table: the rest of the state still reads.
kemar=/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa
if [ -f "$kemar" ]; then
    "$host" info "$bundle" --import-sofa "$kemar" --set binauralHQ=1 --set hrtfProfile=6 \
        --save-state "$work/custom.state" >/dev/null 2>&1 || { echo "FAIL could not save a project with a set"; exit 1; }
    python3 - "$work/custom.state" "$work/custom-set-one-character.state" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
start = data.index(b'.', data.index(b'base64:runtimeData="')) + 1
at = (start + data.index(b'"', start)) // 2
table = b'.ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+'
data[at] = table[(table.index(data[at]) + 1) % 64]
open(sys.argv[2], 'wb').write(data)
PY
    "$host" info "$bundle" --load-state "$work/custom.state" >/dev/null 2>&1 || fail "the intact project with a set does not load"
    rm "$work/custom.state"
    damages="$damages custom-set-one-character"
else
    echo "skip the damaged custom set: $kemar is not installed"
fi

# The intact project loads: the refusals below come from the damage alone.
"$host" info "$bundle" --load-state "$work/project.state" 2>/dev/null | grep -Eq "dryWet +Dry Wet +100 +70 " \
    || fail "the intact project does not load"

# Runs a command that must be refused, then checks that nothing new or changed is left.
expect_refused() {
    local what=$1
    shift
    local before err code lines
    before=$(cd "$work" && sha256sum -- * | sort)
    err=$("$host" "$@" 2>&1 >/dev/null)
    code=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$code" -eq 0 ] || [ "$code" -ge 128 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q "state file"; then
        fail "$what: exit $code, stderr: $err"
    elif [ "$(cd "$work" && sha256sum -- * | sort)" != "$before" ] || [ -n "$(find "$work" -mindepth 1 -type d)" ]; then
        fail "$what: a file was written or changed"
    else
        ok "$what: $err"
    fi
}

for damage in $damages; do
    state="$work/$damage.state"
    expect_refused "$damage, render" render "$bundle" --load-state "$state" --signal noise --seconds 0.2 \
        --output "$work/out.wav" --save-state "$work/saved.state"
    expect_refused "$damage, re-saved over itself" info "$bundle" --load-state "$state" --set dryWet=80 --save-state "$state"
    expect_refused "$damage, batch" render "$bundle" --load-state "$state" --input "$work/take.wav" \
        --input "$work/other.wav" --output-dir "$work/batch"
    expect_refused "$damage, plot" plot "$bundle" --load-state "$state" --output "$work/plot.png"
    expect_refused "$damage, screenshot" screenshot "$bundle" --load-state "$state" --output "$work/shot.png"
    expect_refused "$damage, LV2 preset" info "$bundle" --load-state "$state" --save-lv2-preset "$work/Take.lv2"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
