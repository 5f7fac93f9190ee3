#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks every file that puts Gridwinkle
# among the desktop's programs: the programs run from there, the desktop entry, the
# AppStream metainfo and the file type validate, the icons have the sizes their folders
# name, the manual pages format without a warning, and each of them speaks the window's
# languages.
# Usage: check-install.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
id=org.gridwinkle.Gridwinkle
share=$prefix/share

for f in games/gridwinkle games/gridwinkle-cli share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/man/man6/gridwinkle.6.gz share/man/man6/gridwinkle-cli.6.gz \
         share/doc/gridwinkle/copyright share/doc/gridwinkle/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done

"$prefix/games/gridwinkle-cli" --version | grep -qx 'gridwinkle-cli [0-9.]*' || fail "gridwinkle-cli --version"
QT_QPA_PLATFORM=offscreen "$prefix/games/gridwinkle" --version | grep -qx 'gridwinkle [0-9.]*' || fail "gridwinkle --version"

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=gridwinkle --launcher %f' "$share/applications/$id.desktop" || fail "desktop entry's Exec"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# The file type: the database builds from it, and a .qzl file is of that type.
mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/mime/packages"
cp "$share/mime/packages/$id.xml" "$mime/mime/packages/"
update-mime-database "$mime/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the file type"
grep -q 'application/x-gridwinkle-snapshot' "$mime/mime/globs2" || fail ".qzl is not in the globs"
grep -q '\*\.qzl' "$mime/mime/globs2" || fail ".qzl pattern missing"

# Every PNG icon is as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || { fail "no ${size}x${size} icon"; continue; }
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3*256+$4 "x" $7*256+$8 }')
  [ "$got" = "${size}x${size}" ] || fail "$png is $got"
done

for page in gridwinkle gridwinkle-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/$page.6.gz" 2>&1 >/dev/null) || true
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# Every language the window speaks: the desktop entry's and the metainfo's words, and
# both manual pages with their summary in that language.
for ts in "$(dirname "$0")"/../../translations/gridwinkle_*.ts; do
  lang=$(basename "$ts" .ts)
  lang=${lang#gridwinkle_}
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$share/applications/$id.desktop" || fail "desktop entry has no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"${lang/_/-}\">" "$share/metainfo/$id.metainfo.xml" || fail "metainfo has no $lang summary"
  for page in gridwinkle gridwinkle-cli; do
    gz=$share/man/$lang/man6/$page.6.gz
    [ -f "$gz" ] || { fail "no $lang manual page of $page"; continue; }
    cmp -s <(zcat "$gz" | sed -n '/^\.SH NAME/{n;p;}') <(zcat "$share/man/man6/$page.6.gz" | sed -n '/^\.SH NAME/{n;p;}') \
      && fail "$lang $page: the summary is the English one"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "man $lang $page: $warnings"
  done
done

[ $failed -eq 0 ] && echo "installed and valid: $(find "$prefix" -type f | wc -l) files"
exit $failed
