#!/usr/bin/env bash
# Every place a run writes to is checked before the work starts, and a run that fails,
# also on a full disk, leaves nothing new behind (no output, no temporary file, no folder
# made for it) with one line that names the cause and what was not rendered.
set -u
host=$1 bundle=$2
. "$(dirname "$0")/../checks.sh"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
path=$(dirname "$0")/../../scripts/demo/circle-path.json

mkdir -p "$work/in" "$work/out/short.wav" "$work/locked" "$work/plugin.lv2"
"$host" render "$bundle" --signal noise --seconds 0.5 --set pathOn=0 --output "$work/in/short.wav" >/dev/null
"$host" render "$bundle" --signal noise --seconds 3 --set pathOn=0 --output "$work/in/long.wav" >/dev/null
printf 'not a wav file' > "$work/in/bad.wav"
touch "$work/a-file" "$work/plugin.lv2/Orvane.so"
chmod 555 "$work/locked"
# root ignores permissions: the runs go as an unprivileged user then.
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --); chmod -R a+rwX "$work"; chmod 555 "$work/locked"; fi

listing() { (cd "$work" && find . | sort && find . -type f -exec sha256sum {} + | sort); }
# refused WHAT PATTERN COMMAND...: fails with one line matching PATTERN, nothing changed.
refused() {
    local what=$1 pattern=$2; shift 2
    local before err code
    before=$(listing)
    err=$("$@" 2>&1 >/dev/null); code=$?
    check "$what: $err" '[ "$code" -ne 0 ] && [ "$code" -lt 128 ] && [ "$(printf "%s\n" "$err" | grep -c .)" -eq 1 ] \
        && printf "%s" "$err" | grep -q -- "$pattern" && [ "$(listing)" = "$before" ]'
}

h=("${as_user[@]}" "$host")
render=("${h[@]}" render "$bundle" --signal noise --seconds 1)
# Places that refuse, each found before anything is rendered or saved (each case writes
# names of its own, so that one that was left behind cannot hide the next).
refused "state into a missing folder, before the WAV" "cannot write $work/none/s.state: no folder" \
    "${render[@]}" --output "$work/out/take-1.wav" --save-state "$work/none/s.state"
refused "state into a read-only folder, before the WAV" "cannot write $work/locked/s.state: Permission denied" \
    "${render[@]}" --output "$work/out/take-2.wav" --save-state "$work/locked/s.state"
refused "state onto a folder" "cannot write $work/out: it is a folder" \
    "${render[@]}" --output "$work/out/take-3.wav" --save-state "$work/out"
refused "render into a read-only folder, before the state" "cannot write $work/locked/take-4.wav: Permission denied" \
    "${render[@]}" --output "$work/locked/take-4.wav" --save-state "$work/out/s-4.state"
refused "batch into a folder under a file" "cannot write $work/a-file/stems: $work/a-file is not a folder" \
    "${h[@]}" render "$bundle" --input "$work/in/short.wav" --input "$work/in/long.wav" --output-dir "$work/a-file/stems"
refused "batch into a read-only folder" "cannot write $work/locked/stems: Permission denied" \
    "${h[@]}" render "$bundle" --input "$work/in/short.wav" --input "$work/in/long.wav" --output-dir "$work/locked/stems"
refused "batch onto a folder named like an output" "cannot write $work/out/short.wav: it is a folder" \
    "${h[@]}" render "$bundle" --input "$work/in/short.wav" --input "$work/in/long.wav" --output-dir "$work/out"
refused "plot into a read-only folder" "cannot write $work/locked/p.png: Permission denied" \
    "${h[@]}" plot "$bundle" --path "$path" --output "$work/locked/p.png" --save-state "$work/out/s-7.state"
refused "screenshot into a missing folder, before the window" "cannot write $work/none/w.png: no folder" \
    env -u DISPLAY "${h[@]}" screenshot "$bundle" --output "$work/none/w.png"
refused "preset bundle in a read-only folder" "cannot write $work/locked/My.lv2: Permission denied" \
    "${h[@]}" info "$bundle" --save-lv2-preset "$work/locked/My.lv2" --save-state "$work/out/s-9.state"
refused "preset bundle over a plug-in's bundle" "cannot write $work/plugin.lv2: it holds Orvane.so, more than an LV2 preset" \
    "${h[@]}" info "$bundle" --save-lv2-preset "$work/plugin.lv2"
# A batch with an unreadable input renders nothing and makes no folder.
refused "batch with unreadable inputs" "cannot read WAV file $work/in/bad.wav: not a WAV file; refused: bad.wav, none.wav; nothing rendered" \
    "${h[@]}" render "$bundle" --input "$work/in/short.wav" --input "$work/in/bad.wav" --input "$work/in/none.wav" --output-dir "$work/new/stems"

# A full disk: writes past the size limit fail (orvane-host ignores SIGXFSZ, so that the
# write reports the error instead of stopping the program). 400 KB take the short render,
# not the long one.
full() { local blocks=$1; shift; (ulimit -f "$blocks"; "$@"); }
refused "batch on a full disk names what did not fit" \
    "cannot write $work/new/stems/long.wav: File too large; not rendered: long.wav; nothing written" \
    full 400 "$host" render "$bundle" --input "$work/in/short.wav" --input "$work/in/long.wav" --output-dir "$work/new/stems"
# A path of 4000 points makes a state of some 280 KB, more than the short render's 190 KB.
awk 'BEGIN { for (i = 0; i < 4000; ++i) printf "%.4f %.4f 0 %.2f\n", (i % 200) / 200 - 0.5, (i * 7 % 200) / 200 - 0.5, i * 0.01 }' \
    > "$work/in/long-path.txt"
refused "a render that fits with a state that does not leaves neither" "cannot write $work/out/big.state: File too large" \
    full 250 "$host" render "$bundle" --input "$work/in/short.wav" --output "$work/out/fits.wav" \
    --path "$work/in/long-path.txt" --save-state "$work/out/big.state"
refused "preset bundle on a full disk, with the reason" "cannot write $work/out/My.lv2: File too large" \
    full 1 "$host" info "$bundle" --path "$path" --save-lv2-preset "$work/out/My.lv2"

# Places that take the outputs: the batch makes its folder, a preset bundle replaces an older one whole.
"$host" info "$bundle" --save-lv2-preset "$work/out/My.lv2" >/dev/null
touch "$work/out/My.lv2/Old.ttl"
"$host" info "$bundle" --path "$path" --save-lv2-preset "$work/out/My.lv2" >/dev/null
check "a preset bundle replaced whole" '[ "$(ls "$work/out/My.lv2" | tr "\n" " ")" = "My.ttl manifest.ttl " ] && grep -q StateString "$work/out/My.lv2/My.ttl"'
"$host" render "$bundle" --input "$work/in/short.wav" --input "$work/in/long.wav" --output-dir "$work/new/stems" >/dev/null
check "a batch makes its folder" '[ -f "$work/new/stems/short.wav" ] && [ -f "$work/new/stems/long.wav" ]'
check "no temporary file left anywhere" '[ -z "$(find "$work" -name ".*" ! -name . )" ]'

[ "$failures" -eq 0 ]
