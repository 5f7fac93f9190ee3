#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a user meets them, under Wine, each in a clean prefix with
# nothing else installed: the portable zip unpacked and run; the installer run silently,
# the installed programs run, a .qzl file opened through its file type, and the
# uninstaller run, after which none of the installed files and registry keys is left.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh wine wine64 unzip xvfb xauth xdotool icoutils

t0=$(date +%s)
mapfile -t made < <(bash scripts/package-windows.sh)
[ ${#made[@]} -eq 2 ] || { echo "test-windows-package: package-windows.sh printed ${#made[@]} lines, not 2" >&2; exit 1; }
zip=${made[0]} setup=${made[1]}
t1=$(date +%s)
version=$(sed -n 's/^project(Gridwinkle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

work=$(dirname "$zip")/test
rm -rf "$work"
mkdir -p "$work"
# Headless, no add-on installers, and no Linux menu entries made for the shortcuts.
export WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
unset WINEPATH QT_QPA_PLATFORM
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
prefixes=()
clean_up() {
  local p
  for p in "${prefixes[@]}"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
}
trap clean_up EXIT

fresh_prefix() {
  export WINEPREFIX=$1
  prefixes+=("$1")
  DISPLAY= wineboot --init </dev/null >/dev/null 2>&1 || true
  wineserver -w
}

# A puzzle whose first cell is open, as a snapshot.
puzzle="..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3.."

# check_programs DIR: --version of both, a puzzle imported and rendered to PNG.
check_programs() {
  local dir=$1 what=$2 got
  got=$(cd "$work" && DISPLAY= wine "$dir/gridwinkle.exe" --version </dev/null 2>&1 | tr -d '\r') || true
  [ "$got" = "gridwinkle $version" ] || fail "$what: gridwinkle --version printed '$got'"
  got=$(cd "$work" && DISPLAY= wine "$dir/gridwinkle-cli.exe" --version </dev/null 2>&1 | tr -d '\r') || true
  [ "$got" = "gridwinkle-cli $version" ] || fail "$what: gridwinkle-cli --version printed '$got'"
  rm -f "$work/board.qzl" "$work/board.png"
  (cd "$work" && DISPLAY= wine "$dir/gridwinkle-cli.exe" import "$puzzle" board.qzl </dev/null) ||
    fail "$what: gridwinkle-cli import"
  (cd "$work" && DISPLAY= wine "$dir/gridwinkle.exe" --render board.qzl board.png </dev/null) ||
    fail "$what: gridwinkle --render"
  local size
  size=$(od -An -tu1 -j16 -N8 "$work/board.png" 2>/dev/null | awk '{ print $3*256+$4 "x" $7*256+$8 }')
  [ "$size" = 928x934 ] || fail "$what: --render gave no 928x934 PNG ($size)"
  echo "== windows package: $what runs (--version, import, --render)" >&2
}

# The zip: unpacked onto drive C: of a clean prefix and run from there.
fresh_prefix "$work/prefix-zip"
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
check_programs "$WINEPREFIX/drive_c/$(basename "$zip" .zip)" "the zip"
# The icon and the version that Explorer shows.
for exe in gridwinkle gridwinkle-cli; do
  file=$WINEPREFIX/drive_c/$(basename "$zip" .zip)/$exe.exe
  wrestool -l --type=14 "$file" | grep -q IDI_ICON1 || fail "$exe.exe has no icon"
  info=$(wrestool -x --raw --type=16 "$file" | strings -el -n 3 | paste -sd' ')
  for want in "ProductVersion $version" "OriginalFilename $exe.exe" "CompanyName The Gridwinkle developers"; do
    [[ " $info " == *" $want "* ]] || fail "$exe.exe's version information lacks '$want'"
  done
done

# The installer.
fresh_prefix "$work/prefix-setup"
wine_files() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -path './users/*/AppData/Local/Temp' -prune -o -print | LC_ALL=C sort)
}
wine_files >"$work/files-before"
DISPLAY= wine "$setup" /S </dev/null >/dev/null 2>&1 || fail "the installer exited with $?"
wineserver -w
programs="$WINEPREFIX/drive_c/Program Files/Gridwinkle"
for f in gridwinkle.exe gridwinkle-cli.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll translations/qtbase_de.qm; do
  [ -f "$programs/$f" ] || fail "the installer left out Program Files/Gridwinkle/$f"
done
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Gridwinkle.lnk" ] ||
  fail "no Start menu shortcut"
reg_value() { DISPLAY= wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v v="$2" '$1 == v { $1 = ""; $2 = ""; sub(/^  /, ""); print }'; }
reg_default() { DISPLAY= wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { sub(/.*REG_SZ */, ""); print }'; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridwinkle'
[ "$(reg_value "$uninstall" DisplayVersion)" = "$version" ] || fail "Apps & features: no DisplayVersion $version"
[ "$(reg_value "$uninstall" Publisher)" = "The Gridwinkle developers" ] || fail "Apps & features: no Publisher"
[ "$(reg_default 'HKLM\Software\Classes\.qzl')" = Gridwinkle.Snapshot ] || fail ".qzl is not Gridwinkle's"
case $(reg_default 'HKLM\Software\Classes\Gridwinkle.Snapshot\DefaultIcon') in
  *'\Gridwinkle\gridwinkle.exe",0') ;;
  *) fail ".qzl files do not have the program's icon" ;;
esac
echo "== windows package: installed (files, shortcut, file type, Apps & features)" >&2
check_programs "$programs" "the installed program"

# A .qzl file opened as Explorer opens it: the program starts in the user's own folder
# with the board; the first key press writes that board there as the undo snapshot.
opened=no
open_board() {
  cp "$work/board.qzl" "$WINEPREFIX/drive_c/users/Public/board.qzl" 2>/dev/null ||
    { mkdir -p "$WINEPREFIX/drive_c/users/Public" && cp "$work/board.qzl" "$WINEPREFIX/drive_c/users/Public/board.qzl"; }
  wine start 'C:\users\Public\board.qzl' </dev/null >/dev/null 2>&1 &
  local wid="" i
  for i in $(seq 120); do
    wid=$(xdotool search --name '^Gridwinkle' 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.5
  done
  [ -n "$wid" ] || { echo "no window appeared" >&2; return 1; }
  local state
  state=$(DISPLAY= wine cmd /c 'echo %LOCALAPPDATA%' </dev/null 2>/dev/null | tr -d '\r')
  state=$(winepath -u "$state\\Gridwinkle" 2>/dev/null)
  # One key press at a time, each given time to arrive: a second one would write the
  # board after the first into the snapshot.
  local j
  for i in $(seq 12); do
    xdotool windowfocus "$wid" 2>/dev/null || true
    xdotool key --clearmodifiers 1 2>/dev/null || true
    for j in $(seq 20); do
      [ -f "$state/autosave.qzl" ] && break 2
      sleep 0.5
    done
  done
  [ -f "$state/autosave.qzl" ] || { echo "no autosave.qzl in $state" >&2; return 1; }
  sleep 1
  cmp -s "$state/autosave.qzl" "$work/board.qzl" || { echo "autosave.qzl is not the board opened" >&2; return 1; }
  echo "$state" >"$work/state-folder"
}
export work
# Wine gives every window the display of the program that opened its desktop, which the
# runs above, without a display, leave open a moment: this prefix's Wine stops first, so
# that the program started on Xvfb opens one there.
wineserver -w
if xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$(declare -f open_board); open_board"; then
  opened=yes
  echo "== windows package: a .qzl file opened through its file type shows its board" >&2
else
  fail "opening a .qzl file through its file type"
fi
wineserver -k 2>/dev/null || true
wineserver -w

# The uninstaller (it copies itself away and runs from there; wait for it).
DISPLAY= wine "$programs/uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the uninstaller exited with $?"
wineserver -w
# What the program itself made for the user stays, as the user's own: the folder it
# works in when a launcher starts it, and its settings.
wine_files | grep -v -i -e '/AppData/Local/Gridwinkle' -e '^./users/Public/board.qzl$' >"$work/files-after"
if ! diff "$work/files-before" "$work/files-after" >&2; then fail "the uninstaller left files behind"; fi
left=$(grep -i -n 'gridwinkle' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | grep -v -i -e '^[^:]*user.reg:[0-9]*:\[Software\\\\Gridwinkle' || true)
[ -z "$left" ] || fail "the uninstaller left registry entries: $left"
echo "== windows package: the uninstaller removed every file and registry key it put in place" >&2

t2=$(date +%s)
if [ $failed -ne 0 ]; then
  echo "== windows package: FAILED" >&2
  exit 1
fi
echo "== windows package: zip $(stat -c %s "$zip") bytes, installer $(stat -c %s "$setup") bytes;" \
  "packaged in $((t1 - t0)) s, tested in $((t2 - t1)) s"
