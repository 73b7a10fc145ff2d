#!/usr/bin/env bash
# Runs one of the standard VST3 validators on the built bundle. The validators live in
# ../shared/tools beside the clone; without them the test is skipped (exit 77).
# usage: run-validator.sh vst3|pluginval TOOLS_DIR BUNDLE
set -euo pipefail
which="$1" tools="$2" bundle="$(realpath "$3")"

case "$which" in
  vst3) tool="$tools/vst3-validator" ;;
  pluginval) tool="$tools/pluginval" ;;
  *) echo "run-validator: unknown validator $which" >&2; exit 2 ;;
esac

if [ ! -x "$tool" ]; then
  echo "run-validator: $tool not found: skipped"
  exit 77
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT

if [ "$which" = vst3 ]; then
  "$tool" -e "$bundle" >"$log" 2>&1 || { cat "$log"; exit 1; }
  grep -E "Result: [0-9]+ tests passed, 0 tests failed" "$log" || { cat "$log"; exit 1; }
else
  # With its editor tests, in a headless X server.
  xvfb-run -a -s "-screen 0 1920x1200x24" \
    "$tool" --strictness-level 10 --validate-in-process --timeout-ms 600000 "$bundle" >"$log" 2>&1 \
    || { cat "$log"; exit 1; }
  grep -q SUCCESS "$log" || { cat "$log"; exit 1; }
  echo "pluginval: SUCCESS at strictness 10, editor tests included"
fi
