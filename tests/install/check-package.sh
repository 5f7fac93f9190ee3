#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the build as the Debian package that scripts/package.sh makes, into a scratch
# folder, and checks it: lintian reports no error and no warning (Qt's own translations
# installed on this machine, as scripts/deps.sh sees to, so that a copy of them in the
# program would show), and the package recommends the package of Qt's translations that
# the window reads at run time.
# Usage: check-package.sh BUILD_DIR SCRATCH
set -euo pipefail
build=$1 scratch=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh dpkg-dev lintian)" >&2; exit 1; }
done
rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$(ls "$scratch"/gridwinkle_*.deb)

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ ", $recommends," == *", qt6-translations-l10n"[\ ,]* ]] || fail "the package does not recommend qt6-translations-l10n: '$recommends'"
lintian --info --fail-on error,warning "$deb" || fail "lintian reports an error or a warning"
[ $failed -eq 0 ] && echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, lintian clean"
rm -rf "$scratch"
exit $failed
