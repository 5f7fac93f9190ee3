#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the test command's build (`build`), checks it with
# lintian (no error and no warning), and prints its size and dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev lintian
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target gridwinkle gridwinkle-cli gridwinkle_icons gridwinkle_zipped
(cd build && cpack -G DEB)
deb=$(ls -t build/gridwinkle_*.deb | head -1)
echo "== $deb: $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends Recommends Section Installed-Size
echo "== lintian"
lintian --info --fail-on error,warning "$deb" && echo "lintian: no errors, no warnings"
