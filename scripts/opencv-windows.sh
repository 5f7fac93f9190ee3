#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the picture reader needs for Windows x86-64 (MinGW-w64), once per machine: prints a
# prefix (the only line on standard output; progress goes to standard error) holding
#   - OpenCV 4.6.0's core, imgproc and ml, static, with the static zlib they need, and
#   - static libpng and libjpeg(-turbo), the versions of Debian's libpng-dev and
#     libjpeg62-turbo-dev, which decode the pictures as they do on Linux.
# OpenCV and zlib come, in this order, from
#   1. GW_OPENCV_MINGW, a prebuilt copy: a folder holding lib/cmake/opencv4 and lib/libz.a,
#      or a .tar.xz of one (such as opencv-mingw-4.6.0.tar.xz, which unpacks to
#      opencv-mingw/);
#   2. ../shared/opencv-mingw/opencv-mingw-4.6.0.tar.xz beside the clone, when it is there;
#   3. otherwise a build here from Debian's own source packages opencv and zlib (about five
#      minutes on two cores).
# libpng and libjpeg are always built here from Debian's source packages libpng1.6 and
# libjpeg-turbo (a minute or two). Everything goes into a cache folder outside the work
# tree, keyed by the versions and the build options, and is reused on later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

opencv_version=4.6.0
# The modules the reader links, static, Release; everything that would need a library
# Debian's source leaves out of 3rdparty/ is off, and so are the image codecs (the program
# decodes with libpng and libjpeg itself). AVX dispatch is left out: MinGW's GCC does not
# keep the stack aligned for 32-byte vectors.
opencv_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_LIST=core,imgproc,ml -DBUILD_SHARED_LIBS=OFF
  -DBUILD_TESTS=OFF -DBUILD_PERF_TESTS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_opencv_apps=OFF -DBUILD_DOCS=OFF
  -DBUILD_ZLIB=OFF -DWITH_IPP=OFF -DWITH_ITT=OFF -DWITH_OPENCL=OFF -DWITH_LAPACK=OFF -DWITH_EIGEN=OFF
  -DWITH_PROTOBUF=OFF -DWITH_ADE=OFF -DWITH_QUIRC=OFF -DWITH_OPENEXR=OFF -DWITH_TBB=OFF -DWITH_OPENMP=OFF
  -DWITH_DSHOW=OFF -DWITH_MSMF=OFF -DWITH_VA=OFF -DWITH_FFMPEG=OFF -DWITH_GSTREAMER=OFF -DWITH_1394=OFF
  -DWITH_JPEG=OFF -DWITH_PNG=OFF -DWITH_TIFF=OFF -DWITH_WEBP=OFF -DWITH_JASPER=OFF -DWITH_OPENJPEG=OFF
  -DWITH_IMGCODEC_HDR=OFF -DWITH_IMGCODEC_SUNRASTER=OFF -DWITH_IMGCODEC_PXM=OFF -DWITH_IMGCODEC_PFM=OFF
  -DCPU_BASELINE=SSE3 "-DCPU_DISPATCH=SSE4_1;SSE4_2" -DCV_TRACE=OFF -DBUILD_JAVA=OFF
  -DBUILD_opencv_python3=OFF -DOPENCV_GENERATE_PKGCONFIG=OFF
)
# libpng and libjpeg-turbo: static only, no programs. libjpeg-turbo without its SIMD code
# (it needs nasm, and the reader's accurate integer IDCT gives the same pixels without it).
png_options=(-DCMAKE_BUILD_TYPE=Release -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF)
jpeg_options=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
              -DWITH_JPEG8=OFF -DWITH_ARITH_DEC=ON -DWITH_ARITH_ENC=ON)
compiler=x86_64-w64-mingw32-gcc-posix

cache=${GW_OPENCV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gridwinkle}
say() { echo "opencv-windows: $*" >&2; }
has_opencv() { [ -f "$1/lib/cmake/opencv4/OpenCVConfig.cmake" ] && [ -f "$1/lib/libopencv_core460.a" ] && [ -f "$1/lib/libz.a" ]; }

scripts/deps.sh g++-mingw-w64-x86-64-posix ninja-build dpkg-dev cmake >&2

# Source packages for the same suites as the binary ones, the first time one is needed.
enable_sources() {
  apt-get source --print-uris zlib >/dev/null 2>&1 && return
  if [ "$(id -u)" -ne 0 ]; then say "enable deb-src (as root) and run again"; exit 1; fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >/etc/apt/sources.list.d/gridwinkle-src.sources
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >/etc/apt/sources.list.d/gridwinkle-src.list
  fi
  apt-get update -qq >&2
}

# fetch PACKAGE UPSTREAM DEST: unpacks Debian's source package PACKAGE of the upstream
# version UPSTREAM into DEST. The version of the installed binary package comes first;
# a security update whose source the mirror no longer carries gives way to another
# Debian revision of the same upstream release.
fetch() {
  local package=$1 upstream=$2 dest=$3 want=${4:-} tmp version
  [ -d "$dest" ] && return
  enable_sources
  tmp=$dest.fetch
  rm -rf "$tmp"
  mkdir -p "$tmp"
  local versions
  versions=$( { [ -n "$want" ] && echo "$want"; apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rV; } |
    awk -v up="$upstream" '{ v = $0; sub(/^[0-9]+:/, "", v); if (index(v, up) == 1 && !seen[$0]++) print }')
  for version in $versions; do
    say "fetching the source package $package $version"
    if (cd "$tmp" && apt-get source -qq "$package=$version" >&2 2>/dev/null); then
      local src
      src=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
      if [ -n "$src" ]; then
        mv "$src" "$dest"
        rm -rf "$tmp"
        return
      fi
    fi
    rm -rf "${tmp:?}"/*
  done
  say "no source package $package $upstream could be fetched"
  exit 1
}

toolchain() {  # toolchain FILE [ROOT...]: a CMake toolchain file for MinGW-w64
  local file=$1
  shift
  cat >"$file" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $compiler)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $*)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# The sources: zlib, libpng and libjpeg-turbo of the versions Debian's -dev packages hold.
installed() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }
upstream() { local v=${1#*:}; echo "${v%-*}"; }
scripts/deps.sh zlib1g-dev libpng-dev libjpeg62-turbo-dev >&2
zlib_deb=$(installed zlib1g-dev)
png_deb=$(installed libpng-dev)
jpeg_deb=$(installed libjpeg62-turbo-dev)
zlib_up=$(upstream "$zlib_deb")
png_up=$(upstream "$png_deb")
jpeg_up=$(upstream "$jpeg_deb")

key=$(printf '%s\n' "$opencv_version" "${opencv_options[@]}" "$zlib_up" "$png_up" "${png_options[@]}" "$jpeg_up" \
  "${jpeg_options[@]}" "$($compiler -dumpversion)" | sha256sum | cut -c1-12)

# OpenCV and zlib: the folder they are in.
unpack() {  # unpack ARCHIVE: a prebuilt archive unpacked once into the cache
  local source=$1 stamp dest
  stamp=$(stat -c '%s-%Y' "$source")
  dest=$cache/opencv-mingw-prebuilt-$(printf '%s\n' "$(realpath "$source")" "$stamp" | sha256sum | cut -c1-12)
  if ! has_opencv "$dest/opencv-mingw"; then
    say "unpacking $source into $dest"
    rm -rf "$dest.tmp"
    mkdir -p "$dest.tmp"
    tar -xJf "$source" -C "$dest.tmp"
    if [ ! -d "$dest.tmp/opencv-mingw" ]; then  # an archive of the prefix's contents
      local top
      top=$(find "$dest.tmp" -path '*/lib/cmake/opencv4/OpenCVConfig.cmake' | head -1)
      [ -n "$top" ] || { say "$source holds no OpenCV for Windows"; exit 1; }
      mv "${top%/lib/cmake/opencv4/OpenCVConfig.cmake}" "$dest.tmp/opencv-mingw.tmp"
      mv "$dest.tmp/opencv-mingw.tmp" "$dest.tmp/opencv-mingw"
    fi
    rm -rf "$dest"
    mv "$dest.tmp" "$dest"
  fi
  has_opencv "$dest/opencv-mingw" || { say "$source holds no OpenCV for Windows (core, imgproc, ml, libz.a)"; exit 1; }
  opencv=$dest/opencv-mingw
}

opencv=""
shared=$root/../shared/opencv-mingw/opencv-mingw-$opencv_version.tar.xz
if [ -n "${GW_OPENCV_MINGW:-}" ]; then
  if [ -d "$GW_OPENCV_MINGW" ]; then
    has_opencv "$GW_OPENCV_MINGW" || { say "$GW_OPENCV_MINGW holds no OpenCV for Windows (core, imgproc, ml, libz.a)"; exit 1; }
    opencv=$(realpath "$GW_OPENCV_MINGW")
  else
    unpack "$GW_OPENCV_MINGW"
  fi
elif [ -f "$shared" ]; then
  unpack "$shared"
fi

prefix=$cache/picture-mingw-$key
if [ -n "$opencv" ]; then
  # A prebuilt OpenCV: the codecs get a prefix of their own beside it, keyed by it too.
  prefix=$cache/picture-mingw-$(printf '%s\n' "$key" "$opencv" | sha256sum | cut -c1-12)
fi
usable() {
  [ -f "$1/lib/libpng.a" ] && [ -f "$1/lib/libjpeg.a" ] && [ -f "$1/include/png.h" ] && [ -f "$1/include/jpeglib.h" ] &&
    [ -f "$1/include/zlib.h" ] && has_opencv "$1"
}
if usable "$prefix"; then
  echo "$prefix"
  exit 0
fi

say "building the picture libraries for Windows into $prefix"
start=$(date +%s)
work=$prefix.build
rm -rf "$prefix" "$work"
mkdir -p "$work" "$prefix/lib" "$prefix/include"
jobs=$(nproc)

# zlib: the headers always (libpng needs them), the library only without a prebuilt copy.
# Debian's zlib source leaves out win32/ (its resource file): only the static target builds.
fetch zlib "$zlib_up" "$work/zlib" "$zlib_deb"
toolchain "$work/mingw.cmake" "$prefix"
cmake -G Ninja -S "$work/zlib" -B "$work/zlib-build" -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
  -DCMAKE_BUILD_TYPE=Release >&2
cp "$work/zlib/zlib.h" "$work/zlib-build/zconf.h" "$prefix/include/"
if [ -n "$opencv" ]; then
  # The prebuilt OpenCV's own libz.a, so that everything links one zlib.
  cp -a "$opencv/." "$prefix/"
else
  cmake --build "$work/zlib-build" --target zlibstatic -j"$jobs" >&2
  cp "$work/zlib-build/libzlibstatic.a" "$prefix/lib/libz.a"
fi

# OpenCV, when there was no prebuilt copy. Debian's source leaves out 3rdparty/, so the
# zlib just built stands in for the bundled one.
if [ -z "$opencv" ]; then
  scripts/deps.sh libopencv-core-dev >&2
  opencv_deb=$(installed libopencv-core-dev)
  [ "$(upstream "$opencv_deb" | sed 's/+.*//')" = "$opencv_version" ] ||
    say "Debian's OpenCV is $opencv_deb; building $opencv_version from its source all the same"
  fetch opencv "$opencv_version" "$work/opencv"
  cmake -G Ninja -S "$work/opencv" -B "$work/opencv-build" -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    "${opencv_options[@]}" >&2
  cmake --build "$work/opencv-build" -j"$jobs" >&2
  cmake --install "$work/opencv-build" >&2
  # Relocatable: the zlib entry named the folder it was built in.
  sed -i "s|$prefix/lib/libz.a|\${_IMPORT_PREFIX}/lib/libz.a|g" "$prefix/lib/cmake/opencv4/OpenCVModules.cmake"
fi

# libpng, against that zlib.
fetch libpng1.6 "$png_up" "$work/png" "$png_deb"
cmake -G Ninja -S "$work/png" -B "$work/png-build" -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  "${png_options[@]}" >&2
cmake --build "$work/png-build" -j"$jobs" >&2
cmake --install "$work/png-build" >&2

# libjpeg-turbo, the libjpeg 6b interface as Debian's libjpeg62-turbo.
fetch libjpeg-turbo "$jpeg_up" "$work/jpeg" "$jpeg_deb"
cmake -G Ninja -S "$work/jpeg" -B "$work/jpeg-build" -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_INSTALL_INCLUDEDIR=include \
  "${jpeg_options[@]}" >&2
cmake --build "$work/jpeg-build" --target jpeg-static -j"$jobs" >&2
# The static library and its headers (an install of everything would want the programs).
cp "$work/jpeg-build/libjpeg.a" "$prefix/lib/libjpeg.a"
cp "$work/jpeg/jpeglib.h" "$work/jpeg/jmorecfg.h" "$work/jpeg/jerror.h" "$work/jpeg-build/jconfig.h" "$prefix/include/"

usable "$prefix" || { say "the build left no usable prefix in $prefix"; exit 1; }
rm -rf "$work"
say "built in $(( $(date +%s) - start )) s: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
