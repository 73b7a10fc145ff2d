#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and run Orvane's tools.
# Run as root (or with sudo). Installs nothing when everything is already present.
#   scripts/install-deps.sh [--with-benchmarks]   (also ffmpeg, for scripts/bench.sh)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  juce-modules-source
  libmysofa-dev zlib1g-dev
  libhwy-dev   # Highway: the renderer's SIMD kernels, chosen at run time (the bundle needs libhwy1)
  libmysofa1   # also brings the MIT KEMAR SOFA file the factory KEMAR slot and the tests use
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-netcdf4   # the tests write small SOFA fixtures of their own
  libasound2 libfontconfig1 libfreetype6   # what the prebuilt pluginval needs to run
  xvfb xauth libxtst-dev   # the window's tests run in a real X window, headless, with real pointer events
  x11-utils    # xwininfo: the Standalone app's test finds its window
  file         # the screenshot test reads a picture's size
  libjack-jackd2-dev   # JACK (and PipeWire's JACK) in the Standalone app, loaded at run time
  lilv-utils   # lv2ls, lv2info: the LV2 bundle as LV2 hosts read it
  lintian      # Debian's package checker, run on the .deb by the install test
  strace       # the install test sees which SOFA reader the Standalone app starts
  liblo-tools  # oscsend: a real OSC client sends head-tracker messages to the bundle in the tests
  ardour       # a real LV2 host: the LV2 bundle is rendered in Ardour 7, headless
  clang-14 libclang-rt-14-dev llvm-14   # the checked builds (sanitizers, libFuzzer) and their stack traces
)

# Optional: what scripts/bench.sh compares against (ffmpeg's sofalizer).
if [ "${1:-}" = "--with-benchmarks" ]; then
  packages+=(ffmpeg)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages already installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root (missing: ${missing[*]})" >&2; exit 1; }
  SUDO=sudo
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
echo "install-deps: done"
