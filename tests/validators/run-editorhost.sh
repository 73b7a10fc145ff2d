#!/usr/bin/env bash
# Opens the plug-in's window in Steinberg's editorhost, a host that is not built on JUCE and
# keeps Xlib's default error handler, on an X server without a window manager: the host must
# live while the window is open. (It crashes when it exits after the window closes, which is
# the host's own fault: the run is judged while the window is open.)
# usage: run-editorhost.sh TOOLS_DIR BUNDLE
set -euo pipefail
tool="$1/editorhost" bundle="$(realpath "$2")" stage="${3:-}"

if [ ! -x "$tool" ]; then
  echo "run-editorhost: $tool not found: skipped"
  exit 77
fi
if ! command -v xwininfo >/dev/null; then
  echo "run-editorhost: xwininfo (x11-utils) not found: skipped"
  exit 77
fi

# Inside the X server: start the host, wait for the plug-in's window, watch it for a while.
inside() {
  local window="" waited=0 watched=0
  log=$(mktemp)
  "$tool" "$bundle" >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
  # The plug-in's window sits two levels inside the host's "Editor" window.
  while [ -z "$window" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && status=0 || status=$?
      echo "editorhost: the host exited with status $status before the plug-in's window came up"; cat "$log"
      # Now and then the host quits by itself, silently and with status 0, before it shows a
      # window: not the failure looked for here (a host killed by an X error says so).
      [ "$status" -eq 0 ] && [ ! -s "$log" ] && { rm -f "$log"; return 2; }
      return 1
    fi
    if [ "$waited" -ge 600 ]; then
      echo "editorhost: the plug-in's window never came up"; cat "$log"; return 1
    fi
    window=$(xwininfo -name Editor -tree 2>/dev/null | awk '/^        +0x/ { print $1; exit }') || true
    sleep 0.1; waited=$((waited + 1))
  done
  while [ "$watched" -lt 30 ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "editorhost: the host died with the window open"; cat "$log"; return 1
    fi
    xwininfo -id "$window" | grep -q "Map State: IsViewable" \
      || { echo "editorhost: the plug-in's window is not shown"; cat "$log"; return 1; }
    sleep 0.1; watched=$((watched + 1))
  done
  if grep -q "X Error" "$log"; then cat "$log"; return 1; fi
  echo "editorhost: the plug-in's window stayed open without an X error"
}
if [ "$stage" = inside ]; then
  for attempt in 1 2 3 4 5; do
    inside && exit 0 || status=$?
    [ "$status" -eq 2 ] || exit 1
  done
  exit 1
else
  xvfb-run -a -s "-screen 0 1920x1200x24" bash "$0" "$1" "$bundle" inside
fi
