#!/usr/bin/env bash
# Checked builds with clang-14, each in a build folder of its own, and their tests:
#   asan  AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/): the motion, unit and
#         bundle tests, and every fuzz target replaying its committed corpus. The fuzz targets
#         are built here too, so scripts/fuzz.sh runs them from this folder.
#   tsan  ThreadSanitizer (build-tsan/): the unit tests that run threads against each
#         other, and the bundle tests (hosted as a DAW does: state loads, path publication,
#         imports and the window's timer while the audio runs).
# Only the targets these tests need are built, at -O1 with line tables.
#
# usage: scripts/sanitize.sh [asan|tsan|all]   (default asan; CI runs asan)
#        JOBS=N to limit parallel compiles (default: what memory allows)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

which=${1:-asan}

# A sanitized compile of JUCE takes more memory than a plain one.
jobs=$(orvane_jobs 2048)

configure() {
    local dir=$1 sanitizers=$2 fuzz=$3
    cmake -S . -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_C_FLAGS_RELEASE="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1 -DNDEBUG" \
        -DORVANE_SANITIZERS="$sanitizers" -DORVANE_FUZZ="$fuzz" > "$dir/configure.log" \
        || { cat "$dir/configure.log"; exit 1; }
}

# Sanitizer reports end the test that met them, with a stack.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan-suppressions.txt"

run_asan() {
    echo "sanitize: AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/"
    mkdir -p build-asan
    configure build-asan "address,undefined" ON
    local fuzzers
    fuzzers=$(orvane_fuzz_table | awk '{ print $1 }')
    cmake --build build-asan --parallel "$jobs" --target orvane_motion_tests orvane_unit_tests orvane_bundle_tests \
        $(for f in $fuzzers; do echo "fuzz_$f"; done)
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0" \
        ctest --test-dir build-asan --output-on-failure --timeout 1800 -R '^(motion|unit|bundle|fuzz_replay_.*)$'
}

run_tsan() {
    echo "sanitize: ThreadSanitizer in build-tsan/"
    mkdir -p build-tsan
    configure build-tsan thread OFF
    cmake --build build-tsan --parallel "$jobs" --target orvane_unit_tests orvane_bundle_tests
    # Every unit test that runs a second thread against the audio thread or the import.
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" build-tsan/tests/orvane_unit_tests \
        --gtest_filter='AtomicSharedSnapshot*:*Concurren*:*Thread*:*Latency*:SofaImportJob*:CustomHrtf*:*Publish*:*WhileProcessing*:*EditorLink*:IsolatedConversion*:SharedPreparedSets*:HeadTracker*'
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
        ctest --test-dir build-tsan --output-on-failure --timeout 1800 -R '^bundle$'
}

case "$which" in
    asan) run_asan ;;
    tsan) run_tsan ;;
    all) run_asan; run_tsan ;;
    *) echo "usage: scripts/sanitize.sh [asan|tsan|all]" >&2; exit 2 ;;
esac
echo "sanitize: $which clean"
