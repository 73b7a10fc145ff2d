#!/usr/bin/env bash
# Steinberg's VST3 validator for Windows, run under Wine on the bundle: every test passes.
# It lives in ../shared/tools beside the clone; without it the check is skipped (77).
# usage: run-validator.sh TOOLS_DIR BUNDLE
set -u
tool=$1/vst3-validator.exe bundle=$2
[ -f "$tool" ] || { echo "run-validator: $tool not found: skipped"; exit 77; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Wine finds a Unix path on drive Z:.
wine "$tool" -e "$(realpath "$bundle")" >"$log" 2>&1
code=$?
result=$(grep -E "Result: [0-9]+ tests passed, [0-9]+ tests failed" "$log" | tr -d '\r')
if [ "$code" -eq 0 ] && grep -qE "passed, 0 tests failed" <<<"$result"; then
    echo "$result"
else
    cat "$log"
    echo "vst3-validator.exe exit $code: ${result:-no result}"
    exit 1
fi
