#!/usr/bin/env bash
# A writer killed in the middle (kill -9) leaves its hidden temporary file behind; the next
# write into that folder removes it, whether the plug-in's file replacement or orvane-host
# makes it, and never the temporary file of a writer still at work nor hidden files that
# are not such temporary files.
set -u
host=$1 bundle=$2 writer=$3
. "$(dirname "$0")/../checks.sh"
out=$work/out
mkdir "$out"

# held NAME: a writer of out/NAME.state stopped half way, its pid in $held_pid and the
# descriptor that lets it finish, once closed, in $held_input.
held() {
    mkfifo "$work/$1.in" "$work/$1.out"
    "$writer" "$out/$1.state" <"$work/$1.in" >"$work/$1.out" &
    held_pid=$!
    exec {held_input}>"$work/$1.in"
    local said
    read -r said <"$work/$1.out"
    [ "$said" = writing ] || fail "$1: the writer said '$said'"
}
# temporaries_of NAME: how many hidden files stand beside out/NAME.state.
temporaries_of() { find "$out" -maxdepth 1 -type f -name ".$1.state.*" | wc -l; }
killed() { kill -9 "$held_pid"; wait "$held_pid" 2>/dev/null; exec {held_input}>&-; }

# Hidden names that are not temporary files of ours, or not files.
touch "$out/.take.wav.AbC123" "$out/.notes.orvane-tmp.AbC12" "$out/.notes.orvane-tmp.AbC1234"
mkdir "$out/.folder.orvane-tmp.AbC123"
ln -s "$work/elsewhere" "$out/.link.orvane-tmp.AbC123"
touch "$work/elsewhere"

held working
working_pid=$held_pid working_input=$held_input

held first
killed
check "a killed writer leaves its temporary file" '[ "$(temporaries_of first)" -eq 1 ] && [ -f "$out"/.first.state.orvane-tmp.?????? ]'
"$writer" "$out/next.state" </dev/null >/dev/null
check "the next replacement in the folder removes it" '[ "$(temporaries_of first)" -eq 0 ]'

held second
killed
check "a second killed writer leaves its temporary file" '[ "$(temporaries_of second)" -eq 1 ]'
"$host" render "$bundle" --signal noise --seconds 0.1 --output "$out/take.wav" >/dev/null
check "the next render into the folder removes it" '[ "$(temporaries_of second)" -eq 0 ] && [ -s "$out/take.wav" ]'

check "a writer at work keeps its temporary file meanwhile" '[ "$(temporaries_of working)" -eq 1 ] && [ ! -e "$out/working.state" ]'
exec {working_input}>&-
wait "$working_pid"
finished=$?
check "and then finishes its file" '[ "$finished" -eq 0 ] && [ "$(cat "$out/working.state")" = "first half, second half" ]'
check "nothing left but the outputs and the names that are not ours" \
    '[ "$(cd "$out" && find . -mindepth 1 | sort | tr "\n" " ")" = "./.folder.orvane-tmp.AbC123 ./.link.orvane-tmp.AbC123 ./.notes.orvane-tmp.AbC12 ./.notes.orvane-tmp.AbC1234 ./.take.wav.AbC123 ./next.state ./take.wav ./working.state " ]'

echo "$failures failed"
[ "$failures" -eq 0 ]
