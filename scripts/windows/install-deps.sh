#!/usr/bin/env bash
# Installs what the Windows build needs on Debian 12: MinGW-w64, Wine to run its tests, NSIS for
# the installer, and access to Debian's source packages, from which the static dependencies
# are built (the same versions as the Linux build uses). Run as root (or with sudo).
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  libz-mingw-w64-dev   # zlib, linked statically
  wine wine64          # the Windows programs and tests run under Wine
  xvfb xauth           # Wine's windows (and JUCE's message window) need an X display
  nsis                 # makensis: the installer
  dpkg-dev             # apt-get source unpacks with dpkg-source
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "windows/install-deps: run as root" >&2; exit 1; }
  SUDO=sudo
fi

# The deb-src entries mirror the deb entries the machine has, in either of apt's formats.
need_update=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -rqs '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      | $SUDO tee /etc/apt/sources.list.d/orvane-debian-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $SUDO tee /etc/apt/sources.list.d/orvane-debian-src.list >/dev/null
  fi
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  $SUDO apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "windows/install-deps: installing ${missing[*]}"
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
echo "windows/install-deps: done"
