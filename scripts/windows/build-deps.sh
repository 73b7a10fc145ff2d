#!/usr/bin/env bash
# Builds the Windows dependencies as static libraries from Debian's own source packages (the
# upstream versions the Linux build links) into PREFIX (default build-win/deps):
#   scripts/windows/build-deps.sh [PREFIX]
# Does nothing when PREFIX already holds them.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh

prefix=$(realpath -m "${1:-build-win/deps}")
work=$prefix.work
toolchain=$PWD/cmake/toolchains/mingw-w64-x86_64.cmake
if [ -f "$prefix/.complete" ]; then
  echo "windows/build-deps: $prefix is complete"
  exit 0
fi
# Highway 1.0.3 installed twice into one prefix loses its version file: always start empty.
rm -rf "$prefix" "$work"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$work"

# The source package each Linux library comes from, at the same upstream version.
fetch() {
  local linux_package=$1 source_package upstream
  source_package=$(dpkg-query -W -f='${source:Package}' "$linux_package")
  upstream=$(dpkg-query -W -f='${source:Upstream-Version}' "$linux_package")
  (cd "$work" && apt-get source -qq "$source_package" >/dev/null 2>&1) \
    || { echo "windows/build-deps: apt-get source $source_package failed (run scripts/windows/install-deps.sh)" >&2; exit 1; }
  local dir
  dir=$(find "$work" -maxdepth 1 -type d -name "${source_package}-*" | head -1)
  case "$dir" in
    *"-${upstream%%~*}"*) ;;
    *) echo "windows/build-deps: $dir is not version $upstream of $source_package" >&2; exit 1 ;;
  esac
  echo "$dir"
}

build() {
  local source=$1; shift
  cmake -S "$source" -B "$source/build-win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DORVANE_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$source/build-win" --parallel "$(orvane_jobs 512)" >/dev/null
  cmake --install "$source/build-win" >/dev/null
}

# zlib from MinGW's own package, as a static archive only, so that nothing resolves -lz to
# the DLL's import library.
mingw=/usr/x86_64-w64-mingw32
cp "$mingw/lib/libz.a" "$prefix/lib/"
cp "$mingw/include/zlib.h" "$mingw/include/zconf.h" "$prefix/include/"
sed "s|^prefix=.*|prefix=$prefix|" "$mingw/lib/pkgconfig/zlib.pc" > "$prefix/lib/pkgconfig/zlib.pc"
zlib=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

build "$(fetch libhwy-dev)" -DHWY_ENABLE_TESTS=OFF -DHWY_ENABLE_EXAMPLES=OFF -DHWY_ENABLE_CONTRIB=ON \
  -DHWY_FORCE_STATIC_LIBS=ON
build "$(fetch libmysofa-dev)" -DBUILD_TESTS=OFF -DBUILD_STATIC_LIBS=ON "${zlib[@]}"
build "$(fetch libpng-dev)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF "${zlib[@]}"
jpeg=$(fetch libjpeg62-turbo-dev)
build "$jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JPEG8=OFF
build "$(fetch libgtest-dev)" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON

# JUCE's JPEG reader wants libjpeg's internals, and reads jpeglib.h inside a namespace where,
# on MinGW, it expects `boolean`: jconfig.h skips that typedef once windows.h has read
# rpcndr.h, so it is made unconditional (the same type as Windows' own).
cp "$jpeg/jpegint.h" "$prefix/include/"
sed -i 's|^#ifndef __RPCNDR_H__.*|#if 1|' "$prefix/include/jconfig.h"

rm -rf "$work"
touch "$prefix/.complete"
echo "windows/build-deps: done in $prefix"
