#!/usr/bin/env bash
# Runs the libFuzzer targets (built by scripts/sanitize.sh into build-asan/) for a while,
# all at once, each from its committed corpus, going on after a finding; new inputs and
# findings go to fuzz-out/TARGET/. A finding is reproduced with
# build-asan/tests/fuzz_TARGET FILE, and kept as a regression case by copying it into
# tests/fuzz/corpus/TARGET/. The SOFA import's corpus starts with small SOFA files the
# import accepts or refuses at each check (seed-*, written by
# tests/fixtures/make-sofa-fixture.py --fuzz-seeds), so a run starts inside the conversion.
#
# usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 600 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

seconds=${1:-600}
shift || true

declare -A max_len=()
while read -r name _ longest; do
    max_len[$name]=$longest
done < <(orvane_fuzz_table)

targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(orvane_fuzz_table | awk '{ print $1 }')

for target in "${targets[@]}"; do
    out="fuzz-out/$target"
    mkdir -p "$out/corpus" "$out/findings"
    # The preset target opens the window: it runs under Xvfb.
    display=()
    [ "$target" != preset_file ] || display=(xvfb-run -a -s "-screen 0 1920x1200x24")
    echo "fuzz: $target for $seconds s (log in $out/log)"
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan-suppressions.txt \
        "${display[@]}" build-asan/tests/fuzz_$target "$out/corpus" "tests/fuzz/corpus/$target" \
        -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$target]}" \
        -artifact_prefix="$out/findings/" > "$out/log" 2>&1 &
done

wait
for target in "${targets[@]}"; do
    echo "== $target"
    grep -E "^#[0-9]+: cov" "fuzz-out/$target/log" | tail -1
    ls "fuzz-out/$target/findings"
done
