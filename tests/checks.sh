# Sourced by the shell tests: a work folder removed on exit, and named checks, counted.
#   check "what holds" 'COMMAND'   prints ok or FAIL with the name
#   ok "name" / fail "name"        the same, for a check decided by the script itself
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi; }
ok() { echo "ok   $1"; }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
