#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Gridwinkle for Windows (window and gridwinkle-cli, with Qt for Windows, stripped)
# and packs it twice: a portable zip, and an installer made with NSIS. Prints the path of
# the zip and of the installer, one a line, on standard output; all else goes to stderr.
# The DLLs are found by walking the programs' import tables, never listed by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
exec 3>&1 1>&2
t0=$(date +%s)

scripts/deps.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis zip wine wine64 googletest
qt=$(bash scripts/qt-windows.sh)
# The picture reader, linked into gridwinkle-cli.exe: nothing more travels beside it.
opencv=$(bash scripts/opencv-windows.sh)

# The Windows build that the Windows suite tests (scripts/test-windows.sh), where it is
# already built; only the two programs are needed here.
build=$root/build-windows
version=$(sed -n 's/^project(Gridwinkle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mkdir -p "$build"
exec 9>"$build/.lock"  # as the Windows suite does: one build at a time in this folder
flock 9
cmake --preset windows -DGW_QT_PREFIX="$qt" -DGW_OPENCV_PREFIX="$opencv" -DGW_BUILD_GUI=ON >/dev/null
cmake --build --preset windows --target gridwinkle gridwinkle-cli
t1=$(date +%s)

name=Gridwinkle-$version-windows-x64
out=$build/package
stage=$out/$name
rm -rf "$out"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$build/src/app/gridwinkle.exe" "$build/src/gridwinkle-cli.exe" "$stage/"
# The plugins that Qt loads by name rather than by import: the platforms (the screen's,
# and the one without a screen that --render runs on) and the styles.
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$stage/platforms/"
cp "$qt/plugins/styles/"*.dll "$stage/styles/"
cp LICENSE "$stage/LICENSE.txt"
# Qt's own translations of its buttons and dialogs, which the window reads from the folder
# "translations" beside itself; the build put them beside it.
mkdir -p "$stage/translations"
cp "$build/src/app/translations/"qtbase_*.qm "$stage/translations/"

# Every DLL that a program or a DLL already here imports, from Qt or MinGW's runtime,
# until nothing new turns up. What neither has must be part of Windows itself, which
# Wine's own copies of Windows' DLLs stand for here.
objdump=x86_64-w64-mingw32-objdump
search=("$qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")" /usr/x86_64-w64-mingw32/lib)
system_dlls=(/usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows)
queue=("$stage"/*.exe "$stage"/*/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    lower=${dll,,}
    [ -e "$stage/$dll" ] && continue
    found=
    for dir in "${search[@]}"; do
      match=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit 2>/dev/null)
      [ -n "$match" ] && { found=$match; break; }
    done
    if [ -n "$found" ]; then
      cp "$found" "$stage/$dll"
      queue+=("$stage/$dll")
      echo "package-windows: $(basename "$file") needs $dll" >&2
      continue
    fi
    system=
    for dir in "${system_dlls[@]}"; do
      [ -e "$dir/$lower" ] && system=yes
    done
    case $lower in api-ms-win-*|ext-ms-win-*) system=yes ;; esac
    [ -n "$system" ] || { echo "package-windows: $(basename "$file") needs $dll, found nowhere" >&2; exit 1; }
  done < <($objdump -p "$file" | sed -n 's/^\s*DLL Name: //p' | tr -d '\r')
done
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

zip=$out/$name.zip
(cd "$out" && find "$name" -exec touch -d "@$t0" {} + && find "$name" | LC_ALL=C sort | zip -q -9 -X "$name.zip" -@)

# The installer: each file installed and removed by name, in the languages the program has.
gen=$out/nsis
mkdir -p "$gen"
: >"$gen/files.nsh"
: >"$gen/unfiles.nsh"
while IFS= read -r dir; do
  rel=${dir#"$stage"}
  echo "SetOutPath \"\$INSTDIR${rel//\//\\}\"" >>"$gen/files.nsh"
  find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r f; do
    echo "File \"$f\"" >>"$gen/files.nsh"
    r=${f#"$stage"/}
    echo "Delete \"\$INSTDIR\\${r//\//\\}\"" >>"$gen/unfiles.nsh"
  done
done < <(find "$stage" -type d | LC_ALL=C sort)
find "$stage" -mindepth 1 -type d | LC_ALL=C sort -r | while IFS= read -r dir; do
  r=${dir#"$stage"/}
  echo "RMDir \"\$INSTDIR\\${r//\//\\}\"" >>"$gen/unfiles.nsh"
done
: >"$gen/languages.nsh"
declare -A nsis_language=([de]=German [fr]=French [es]=Spanish [it]=Italian [nl]=Dutch [pt_BR]=PortugueseBR
  [pl]=Polish [ru]=Russian [ja]=Japanese [zh_CN]=SimpChinese)
for ts in translations/*.ts; do
  [ -e "$ts" ] || continue
  code=
  [[ $(basename "$ts" .ts) =~ ([a-z]{2}(_[A-Z]{2})?)$ ]] && code=${BASH_REMATCH[1]}
  if [ -n "${nsis_language[$code]:-}" ]; then
    echo "!insertmacro MUI_LANGUAGE \"${nsis_language[$code]}\"" >>"$gen/languages.nsh"
    grep -q GW_LANGUAGES "$gen/languages.nsh" || sed -i '1i !define GW_LANGUAGES' "$gen/languages.nsh"
  elif [ "$code" != en ]; then
    echo "package-windows: no installer language for $ts" >&2
  fi
done
vi=$version
while [ "$(tr -cd . <<<"$vi" | wc -c)" -lt 3 ]; do vi=$vi.0; done
setup=$out/Gridwinkle-$version-windows-x64-installer.exe
makensis -V2 -NOCD -DVERSION="$version" -DVIVERSION="$vi" -DSTAGE="$stage" -DICON="$root/packaging/windows/gridwinkle.ico" \
  -DLICENSE="$root/LICENSE" -DOUTFILE="$setup" -DGENERATED="$gen" packaging/windows/gridwinkle.nsi >&2

t2=$(date +%s)
echo "package-windows: built in $((t1 - t0)) s, packed in $((t2 - t1)) s;" \
  "zip $(stat -c %s "$zip") bytes ($(find "$stage" -type f | wc -l) files, $(du -sk "$stage" | cut -f1) KiB unpacked)," \
  "installer $(stat -c %s "$setup") bytes" >&2
echo "$zip" >&3
echo "$setup" >&3
