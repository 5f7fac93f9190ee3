#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt 6.4.2 for Windows x86-64 (MinGW-w64), once per machine: prints the Qt prefix to build
# the window for Windows against (the only line on standard output; progress goes to
# standard error). In this order, it uses
#   1. GW_QT_MINGW, a prebuilt copy: a folder holding bin/Qt6Core.dll, or a .tar.xz of one
#      (such as qt6-mingw-6.4.2.tar.xz, which unpacks to qt-mingw/);
#   2. ../shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz beside the clone, when it is there;
#   3. otherwise Qt built here from Debian's own source package qt6-base 6.4.2 (about an
#      hour on two cores).
# Archives are unpacked and builds installed into a cache folder outside the work tree,
# keyed by the version and the build options, and reused on later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

version=6.4.2
# The modules and plugins the program and its tests need (Core, Gui, Widgets,
# PrintSupport, Test; the windows, offscreen and minimal platform plugins; the Windows
# styles), shared libraries, Release; the rest off. Two features this source package
# cannot build: tablet events (Debian leaves out the wintab header they include) and
# dynamicgl (does not compile with OpenGL off in 6.4.2).
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_system_zlib=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
)
compiler=x86_64-w64-mingw32-g++-posix
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)
cache=${GW_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gridwinkle}
prefix=$cache/qt6-mingw-$version-$key

say() { echo "qt-windows: $*" >&2; }
usable() { [ -f "$1/bin/Qt6Core.dll" ] && [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$1/plugins/platforms/qwindows.dll" ]; }

# A prebuilt copy: a folder is used where it lies; an archive is unpacked once into the
# cache, under a name keyed by the archive's size and time.
prebuilt() {
  local source=$1
  if [ -d "$source" ]; then
    usable "$source" || { say "$source holds no Qt for Windows (no bin/Qt6Core.dll)"; exit 1; }
    realpath "$source"
    return
  fi
  local stamp dest
  stamp=$(stat -c '%s-%Y' "$source")
  dest=$cache/qt6-mingw-prebuilt-$(printf '%s\n' "$(realpath "$source")" "$stamp" | sha256sum | cut -c1-12)
  if ! usable "$dest/qt-mingw"; then
    say "unpacking $source into $dest"
    rm -rf "$dest.tmp"
    mkdir -p "$dest.tmp"
    tar -xJf "$source" -C "$dest.tmp"
    if [ ! -d "$dest.tmp/qt-mingw" ]; then  # an archive of the prefix's contents
      local top
      top=$(find "$dest.tmp" -mindepth 3 -maxdepth 3 -path '*/bin/Qt6Core.dll' | head -1)
      [ -n "$top" ] || { say "$source holds no Qt for Windows"; exit 1; }
      mv "$(dirname "$(dirname "$top")")" "$dest.tmp/qt-mingw.tmp" && mv "$dest.tmp/qt-mingw.tmp" "$dest.tmp/qt-mingw"
    fi
    rm -rf "$dest"
    mv "$dest.tmp" "$dest"
  fi
  usable "$dest/qt-mingw" || { say "$source holds no Qt for Windows"; exit 1; }
  echo "$dest/qt-mingw"
}

if [ -n "${GW_QT_MINGW:-}" ]; then
  prebuilt "$GW_QT_MINGW"
  exit 0
fi
shared=$root/../shared/qt6-mingw/qt6-mingw-$version.tar.xz
if [ -f "$shared" ]; then
  prebuilt "$shared"
  exit 0
fi
if usable "$prefix"; then
  echo "$prefix"
  exit 0
fi

# Built here. The host tools (moc, rcc, uic, ...) come from Debian's own Qt of the same
# version.
scripts/deps.sh g++-mingw-w64-x86-64-posix ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools >&2
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case $host_version in
  $version*) ;;
  *) say "Debian's Qt is $host_version; the host tools must be Qt $version"; exit 1 ;;
esac

work=$cache/qt6-mingw-$version-$key.build
mkdir -p "$work"
if [ ! -d "$work/src" ]; then
  say "fetching the source package qt6-base $version"
  if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    # Source packages for the same suites as the binary ones.
    if [ "$(id -u)" -ne 0 ]; then say "enable deb-src (as root) and run again"; exit 1; fi
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >/etc/apt/sources.list.d/gridwinkle-src.sources
    else
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >/etc/apt/sources.list.d/gridwinkle-src.list
    fi
    apt-get update -qq >&2
  fi
  rm -rf "$work/fetch"
  mkdir -p "$work/fetch"
  (cd "$work/fetch" && apt-get source -qq "qt6-base=$host_version" >&2)
  src=$(find "$work/fetch" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  [ -n "$src" ] || { say "apt-get source qt6-base gave no source folder"; exit 1; }
  mv "$src" "$work/src"
fi

cat >"$work/mingw.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER $compiler)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

say "building Qt $version for Windows into $prefix (about an hour on two cores)"
start=$(date +%s)
rm -rf "$work/build" "$prefix"
cmake -G Ninja -S "$work/src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >&2
cmake --build "$work/build" -j"$(nproc)" >&2
cmake --install "$work/build" >&2
usable "$prefix" || { say "the build installed no usable Qt into $prefix"; exit 1; }
rm -rf "$work"
say "Qt built in $(( $(date +%s) - start )) s, $(du -sh "$prefix" | cut -f1) installed"
echo "$prefix"
