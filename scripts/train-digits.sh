#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Trains the digit model of the picture reader again, data/digits/model.yml, from the
# typefaces of fonts-dejavu-core, fonts-liberation and fonts-freefont-ttf, and makes the
# test pictures in tests/picture/pictures again. Both come out byte for byte as committed
# on Debian 12 with the same font packages: every random choice has a fixed seed, and the
# training runs on one thread. The model is built into gridwinkle-cli at the next build.
# Usage: scripts/train-digits.sh [--pictures-only]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libfreetype-dev
fonts=/usr/share/fonts/truetype
cmake --preset default >/dev/null
cmake --build --preset default --target gridwinkle-train-digits
trainer=build/tools/digits/gridwinkle-train-digits
if [ "${1:-}" != --pictures-only ]; then
  "$trainer" model "$fonts" data/digits/model.yml.new
  mv data/digits/model.yml.new data/digits/model.yml
fi
"$trainer" pictures "$fonts" tests/picture/pictures
git status --short data/digits tests/picture/pictures
