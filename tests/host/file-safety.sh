#!/usr/bin/env bash
# Files orvane-host writes (saved states, renders) are replaced whole or not at all: a full
# disk or a read-only folder gives one error line and a non-zero exit, and the previous
# file stays exactly as it was, with no temporary file left beside it (what a killed run
# leaves: abandoned-temporary-files.sh).
set -u
host=$1
bundle=$2
. "$(dirname "$0")/../checks.sh"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

render() { "$host" render "$bundle" --signal noise --seconds 1 --set pathOn=0 --set x=0.5 "$@"; }

# The previous versions, made normally.
render --output "$work/take.wav" --save-state "$work/project.state" >/dev/null 2>&1 \
    || { echo "FAIL could not write the first versions"; exit 1; }
before_wav=$(sha256sum < "$work/take.wav")
before_state=$(sha256sum < "$work/project.state")

# Runs a write that must fail and checks that both previous files are intact.
expect_kept() {
    local what=$1 code=$2 err=$3
    local lines
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$code" -eq 0 ] || [ "$code" -ge 128 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q "cannot write"; then
        fail "$what: exit $code, stderr: $err"
    elif [ "$(sha256sum < "$work/take.wav")" != "$before_wav" ] || [ "$(sha256sum < "$work/project.state")" != "$before_state" ]; then
        fail "$what: a previous file changed"
    elif [ -n "$(find "$work" -name '.*' -type f)" ]; then
        fail "$what: a temporary file was left: $(find "$work" -name '.*' -type f)"
    else
        ok "$what: $err"
    fi
}

# A full disk: writes past the size limit (ulimit -f, from a shell that leaves SIGXFSZ as
# it is) fail with "File too large", as the program ignores the signal that would end it.
err=$( (ulimit -f 64; render --seconds 2 --output "$work/take.wav") 2>&1 >/dev/null); code=$?
expect_kept "render on a full disk" "$code" "$err"
check "the disk's refusal is named" 'printf "%s" "$err" | grep -q "cannot write $work/take.wav: File too large$"'
err=$( (ulimit -f 0; "$host" info "$bundle" --set x=-1 --save-state "$work/project.state") 2>&1 >/dev/null); code=$?
expect_kept "state saved on a full disk" "$code" "$err"

# A read-only folder. root ignores permissions, so it writes as an unprivileged user then.
chmod a+rwx "$work"
chmod a+rw "$work"/*
mkdir "$work/locked"
cp -p "$work/take.wav" "$work/project.state" "$work/locked/"
chmod a+r "$work/locked"/*
chmod 555 "$work/locked"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --); fi
err=$("${as_user[@]}" "$host" render "$bundle" --signal noise --seconds 1 --output "$work/locked/take.wav" 2>&1 >/dev/null); code=$?
locked_wav=$(sha256sum < "$work/locked/take.wav")
if [ "$code" -eq 0 ] || [ "$code" -ge 128 ] || ! printf '%s' "$err" | grep -q "cannot write" || [ "$locked_wav" != "$before_wav" ]; then
    fail "render into a read-only folder: exit $code, stderr: $err"
else
    ok "render into a read-only folder: $err"
fi
err=$("${as_user[@]}" "$host" info "$bundle" --save-state "$work/locked/project.state" 2>&1 >/dev/null); code=$?
if [ "$code" -eq 0 ] || [ "$code" -ge 128 ] || ! printf '%s' "$err" | grep -q "cannot write" \
    || [ "$(sha256sum < "$work/locked/project.state")" != "$before_state" ]; then
    fail "state saved into a read-only folder: exit $code, stderr: $err"
else
    ok "state saved into a read-only folder: $err"
fi

# A name as long as a folder takes (255 bytes, here of two-byte letters) is written: the
# temporary file's name is cut to fit beside it.
long=x$(printf 'é%.0s' $(seq 1 125))
check "a file named with 255 bytes is written" \
    'render --output "$work/$long.wav" >/dev/null 2>&1 && [ -s "$work/$long.wav" ] && rm "$work/$long.wav"'

# And a normal write still replaces the file, keeping its permissions.
chmod 640 "$work/project.state"
if "$host" info "$bundle" --set x=0.25 --save-state "$work/project.state" >/dev/null 2>&1 \
    && [ "$(sha256sum < "$work/project.state")" != "$before_state" ] && [ "$(stat -c %a "$work/project.state")" = 640 ]; then
    ok "state replaced, permissions kept"
else
    fail "state replaced, permissions kept"
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
