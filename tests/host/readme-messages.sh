#!/usr/bin/env bash
# The README holds, word for word, the tables of SOFA import refusals that `orvane-host
# messages` prints from the code; after a change, paste that output into the README.
set -u
host=$1
readme=$2

tables=$("$host" messages) || { echo "FAIL orvane-host messages exited with $?"; exit 1; }

if [[ "$(cat "$readme")" == *"$tables"* ]]; then
    echo "ok   $(printf '%s\n' "$tables" | grep -c '^| ') table lines of 'orvane-host messages' are in $readme"
    exit 0
fi

echo "FAIL $readme does not hold the output of 'orvane-host messages' as one block; lines it lacks:"
printf '%s\n' "$tables" | while IFS= read -r line; do
    grep -qxF -- "$line" "$readme" || echo "  $line"
done
exit 1
