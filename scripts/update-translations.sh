#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/*.ts up to date with the texts in src/: new texts come in
# unfinished, texts no longer in the code are dropped. Translate the unfinished ones
# (Qt Linguist, or by hand) before committing: the translation test refuses them.
# Usage: scripts/update-translations.sh [translations/gridwinkle_XX.ts ...]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate-qt6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(translations/gridwinkle_*.ts)
# GW_WORDS and GW_COUNTED mark the core's sentences, which the window translates.
"$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=GW_WORDS,QT_TRANSLATE_N_NOOP3+=GW_COUNTED \
  -extensions cpp,h src -ts "${files[@]}"
