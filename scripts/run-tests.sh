#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

ctest --test-dir build --output-on-failure --timeout 900

# The Windows build, cross-built here, checked under Wine against the Linux build above.
bash scripts/windows/build.sh
bash scripts/windows/check.sh

# The unit and bundle tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and every fuzz target on its committed corpus.
bash scripts/sanitize.sh asan
