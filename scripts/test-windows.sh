#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole program for Windows with MinGW-w64 (the window against Qt for Windows from
# scripts/qt-windows.sh, gridwinkle-cli and every test suite), runs the tests under Wine
# (the window's on the offscreen platform, and the real window on Windows' own platform on
# a virtual X server), and checks that the Windows gridwinkle-cli writes byte for byte what
# the Linux one writes. Run after the native build (scripts/test.sh makes
# build/src/gridwinkle-cli).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Wine draws with the fonts of this machine: DejaVu is the sans-serif face the board falls
# back to where Windows' own are missing; the window's tests in Chinese and Japanese need
# the CJK one.
scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth xdotool xclip imagemagick fonts-dejavu-core fonts-noto-cjk

build=$root/build-windows
linux_cli=$root/build/src/gridwinkle-cli
windows_cli=$build/src/gridwinkle-cli.exe
if [ ! -x "$linux_cli" ]; then
  echo "test-windows: $linux_cli is missing: build the native tree first (scripts/test.sh)" >&2
  exit 1
fi

# A private, headless Wine: its own prefix in the build folder, no display, no add-on
# installers, and UTF-8 so that non-ASCII arguments reach the programs unchanged.
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all DISPLAY= LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
mkdir -p "$build"
# One run at a time per build folder: a second one would rebuild under the first and stop
# its Wine server.
exec 9>"$build/.lock"
flock 9
mounts=()
clean_up() {
  local m
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
}
trap clean_up EXIT

seconds() { date +%s; }
t0=$(seconds)
# One Wine server and its background services for every run below (listing the tests,
# running them, the smoke run), started here with nothing attached: services that a
# test's first Wine process started would inherit its output pipe, and CTest would wait
# for that pipe to close until the server went away.
wineboot --init </dev/null >/dev/null 2>&1 || true
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
t1=$(seconds)
echo "== windows: Wine ready in $((t1 - t0)) s"

qt=$(scripts/qt-windows.sh)
t1b=$(seconds)
echo "== windows: Qt for Windows ready in $((t1b - t1)) s: $qt"
opencv=$(scripts/opencv-windows.sh)
t1c=$(seconds)
echo "== windows: OpenCV, libpng and libjpeg for Windows ready in $((t1c - t1b)) s: $opencv"
# With the Linux CLI, the real-window test also opens, saves and exports through Wine's
# file dialogs and compares the files with what the CLI writes.
cmake --preset windows -DGW_QT_PREFIX="$qt" -DGW_OPENCV_PREFIX="$opencv" -DGW_LINUX_CLI="$linux_cli" >/dev/null
cmake --build --preset windows
t2=$(seconds)
echo "== windows: built in $((t2 - t1c)) s"

ctest --preset windows
t3=$(seconds)
echo "== windows: tests under Wine took $((t3 - t2)) s"

# The smoke run: the same commands with both programs, each in a folder of its own, then
# every file, every output and every exit status compared byte for byte.
smoke=$build/smoke
rm -rf "$smoke"
mkdir -p "$smoke"
# Think needs a trial on a two-candidate cell for this one, so postulation.qzl is written.
puzzle="48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5...."

# run SIDE NAME ARGS...: runs the SIDE's program in its folder, keeping the transcript.
run() {
  local side=$1 name=$2
  shift 2
  local cli=$linux_cli launcher=()
  if [ "$side" = windows ]; then cli=$windows_cli launcher=(wine); fi
  local status=0
  (cd "$smoke/$side" && "${launcher[@]}" "$cli" "$@" >"../$side-$name.out" 2>"../$side-$name.err") || status=$?
  echo "$status" >"$smoke/$side-$name.status"
}

scenario() {
  local side=$1
  mkdir -p "$smoke/$side"
  printf '%s\r\n' "$puzzle" >"$smoke/$side/puzzle ü.txt"
  run "$side" import import "puzzle ü.txt" "start board.qzl"
  run "$side" think think "start board.qzl" "thought ✓.qzl"
  run "$side" play play "start board.qzl" "played – ü.qzl" \
    click:19 dclick:22 undo dclick:22 big:2 "save:saved 数独.qzl" dclick:60 \
    "open:thought ✓.qzl" think undo reset:no undo click:100 "save:thought ✓.qzl"
  # Replacing files that exist: the output and a save target.
  run "$side" replace play "saved 数独.qzl" "played – ü.qzl" click:19 "save:start board.qzl"
  run "$side" export export "played – ü.qzl"
  run "$side" export2 export "thought ✓.qzl"
  run "$side" missing think "no such board.qzl" "never written.qzl"
  # Puzzles read off every committed test picture, named by the same relative path on both
  # sides (JSON names each picture): the readings, their confidences and corners, and the
  # boards imported from them.
  local rel picture name
  rel=$(realpath --relative-to="$smoke/$side" "$root/tests/picture/pictures")
  pictures=()
  for picture in "$root"/tests/picture/pictures/*.png "$root"/tests/picture/pictures/*.jpg; do
    name=$(basename "$picture")
    pictures+=("$rel/$name")
    run "$side" "read-$name" read "$rel/$name"
    run "$side" "read-json-$name" read --json "$rel/$name"
    run "$side" "import-$name" import "$rel/$name" "picture $name.qzl"
    run "$side" "import-unsure-$name" import --accept-unsure "$rel/$name" "likeliest $name.qzl"
  done
  run "$side" read-all read --json "${pictures[@]}"
}

# A read-only current folder, as a program folder under Program Files is: Think and Undo
# must come out as anywhere else. Needs a read-only mount, so root.
readonly_scenario() {
  local side=$1
  local dir=$smoke/ro-$side
  mkdir -p "$dir"
  mount -t tmpfs -o size=1m tmpfs "$dir"
  mounts+=("$dir")
  cp "$smoke/$side/start board.qzl" "$dir/"
  mount -o remount,ro "$dir"
  local cli=$linux_cli launcher=() status=0
  if [ "$side" = windows ]; then cli=$windows_cli launcher=(wine); fi
  (cd "$dir" && "${launcher[@]}" "$cli" play "start board.qzl" "$smoke/$side/read-only folder.qzl" \
    dclick:22 think undo click:19 think undo >"../$side-readonly.out" 2>"../$side-readonly.err") || status=$?
  echo "$status" >"$smoke/$side-readonly.status"
  ls -A "$dir" >"$smoke/$side-readonly.files"
  umount "$dir"
  mounts=()
}

scenario linux
scenario windows
can_mount=no
if [ "$(id -u)" -eq 0 ] && mkdir -p "$smoke/probe" && mount -t tmpfs -o ro,size=1m tmpfs "$smoke/probe" 2>/dev/null; then
  umount "$smoke/probe"
  can_mount=yes
  readonly_scenario linux
  readonly_scenario windows
else
  echo "== windows: no read-only mount here (needs root); skipping the read-only folder run"
fi
rmdir "$smoke/probe" 2>/dev/null || true

failed=0
compare() {
  if ! cmp -s "$1" "$2"; then
    echo "DIFFERS: ${1#"$smoke"/} vs ${2#"$smoke"/}" >&2
    diff <(od -c "$1") <(od -c "$2") | head -n 10 >&2 || true
    failed=1
  fi
}
for f in "$smoke"/linux-*; do
  compare "$f" "$smoke/windows-${f#"$smoke"/linux-}"
done
# Every file the two programs left behind: the outputs, the saves, autosave.qzl and
# postulation.qzl.
linux_files=$(cd "$smoke/linux" && find . -type f | sort)
windows_files=$(cd "$smoke/windows" && find . -type f | sort)
if [ "$linux_files" != "$windows_files" ]; then
  echo "DIFFERS: the files written" >&2
  diff <(echo "$linux_files") <(echo "$windows_files") >&2 || true
  failed=1
fi
while IFS= read -r f; do
  compare "$smoke/linux/$f" "$smoke/windows/$f"
done <<<"$linux_files"

# The outcomes themselves, not only their agreement.
expect() {
  if ! grep -qxF -- "$2" "$smoke/$1"; then
    echo "UNEXPECTED: $1 does not hold the line '$2'" >&2
    failed=1
  fi
}
expect windows-missing.status 2
expect windows-export.status 0
for f in "start board.qzl" "thought ✓.qzl" "saved 数独.qzl" "played – ü.qzl" postulation.qzl autosave.qzl; do
  if [ ! -f "$smoke/windows/$f" ] || [ "$(grep -c $'\r$' "$smoke/windows/$f")" != 810 ]; then
    echo "UNEXPECTED: $f is not 810 lines ended by CR LF" >&2
    failed=1
  fi
done
# The clean picture reads as the puzzle it shows, with every digit sure; across all of them
# the picture without a grid makes the status 1.
expect windows-read-clean-dejavu.png.out "$(awk '$1 == "clean-dejavu.png" { print $2 }' tests/picture/pictures/expected.txt)"
expect windows-read-clean-dejavu.png.status 0
expect windows-read-all.status 1
if [ "$(grep -c '"puzzle": "' "$smoke/windows-read-all.out")" != $((${#pictures[@]} - 1)) ]; then
  echo "UNEXPECTED: windows-read-all.out does not hold a reading of every picture but the one without a grid" >&2
  failed=1
fi
if [ ! -f "$smoke/windows/picture clean-dejavu.png.qzl" ]; then
  echo "UNEXPECTED: the clean picture was not imported" >&2
  failed=1
fi
if [ "$can_mount" = yes ]; then
  expect windows-readonly.status 0
  expect windows-readonly.files "start board.qzl"
fi

t4=$(seconds)
if [ "$failed" -ne 0 ]; then
  echo "== windows: the smoke run FAILED: the Windows gridwinkle-cli differs from the Linux one" >&2
  exit 1
fi
echo "== windows: smoke run identical to Linux ($(find "$smoke/windows" -type f | wc -l) files," \
  "$(ls "$smoke"/windows-*.status | wc -l) runs) in $((t4 - t3)) s; total $((t4 - t0)) s"
