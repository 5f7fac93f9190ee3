#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the native suite,
# then each further suite (sanitizers, fuzzing, Windows, the Windows packages) that has a
# script here.
set -euo pipefail
cd "$(dirname "$0")/.."
# The install test validates the desktop files with the first four; the package test
# packs and checks the Debian package with the next two; the real-display test needs the
# next five (xclip puts a picture on the clipboard); the window's tests in Japanese and
# Chinese need a CJK font.
scripts/deps.sh desktop-file-utils appstream shared-mime-info man-db dpkg-dev lintian xvfb xauth xdotool imagemagick xclip \
  fonts-noto-cjk
cmake --preset default
cmake --build --preset default -j"$(nproc)"
ctest --preset default -j"$(nproc)"

for suite in asan fuzz windows windows-package; do
  if [ -f "scripts/test-$suite.sh" ]; then
    echo "== $suite =="
    bash "scripts/test-$suite.sh"
  fi
done
