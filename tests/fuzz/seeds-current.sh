#!/usr/bin/env bash
# The committed sofa_import seeds are what the fixture script writes today: a change to the
# script that was not followed by regenerating them fails here.
#   seeds-current.sh SOURCE_DIR
# To regenerate: rm tests/fuzz/corpus/sofa_import/seed-*
#                /usr/bin/python3 tests/fixtures/make-sofa-fixture.py --fuzz-seeds tests/fuzz/corpus/sofa_import
set -euo pipefail
source_dir=$1
corpus=$source_dir/tests/fuzz/corpus/sofa_import

if ! /usr/bin/python3 -c "import netCDF4" 2>/dev/null; then
    echo "skipped: /usr/bin/python3 with the netCDF4 module (Debian's python3-netcdf4) writes the seeds"
    exit 77
fi

fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
/usr/bin/python3 "$source_dir/tests/fixtures/make-sofa-fixture.py" --fuzz-seeds "$fresh"

status=0
for name in $(ls "$fresh" "$corpus" | grep '^seed-' | sort -u); do
    if ! cmp -s "$fresh/$name" "$corpus/$name"; then
        echo "$name differs from the fixture script's output (or exists on one side only)"
        status=1
    fi
done

# Every seed fits the longest input scripts/fuzz.sh gives the target.
longest=$(awk '$1 == "sofa_import" { print $3 }' "$source_dir/tests/fuzz/targets.txt")
for seed in "$corpus"/seed-*; do
    size=$(stat -c %s "$seed")
    if [ "$size" -gt "$longest" ]; then
        echo "$(basename "$seed") has $size bytes, over the $longest bytes the fuzzer tries"
        status=1
    fi
done

[ $status -ne 0 ] || echo "$(ls "$corpus"/seed-* | wc -l) seeds as the fixture script writes them, each within $longest bytes"
exit $status
