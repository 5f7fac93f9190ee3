#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and testing need, if any is missing.
# Usage: scripts/deps.sh [extra-package...]
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools compile the window's translations; qt6-translations-l10n
# brings Qt's own, which the window reads from the system (and the Windows packages carry
# beside the program).
# The OpenCV modules read puzzles off pictures, and qt6-image-formats-plugins lets the
# window read WebP and TIFF pictures too, qt6-pdf-dev the first page of a PDF; the fonts are those the digit model is trained on
# (scripts/train-digits.sh).
packages=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libgl-dev libgtest-dev libgmock-dev googletest
          libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libopencv-ml-dev libpng-dev libjpeg-dev qt6-image-formats-plugins qt6-pdf-dev
          fonts-dejavu-core fonts-liberation fonts-freefont-ttf "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
