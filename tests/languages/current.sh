#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings a copy of the translation sources up to date with the code, as the update script
# does, and runs the translation test on the copy: a text added to the code and not yet
# translated, or one the code no longer has, fails it.
# Usage: current.sh LUPDATE SOURCE_DIR WORK_DIR TEST
set -euo pipefail
lupdate=$1 source=$2 work=$3 test=$4
rm -rf "$work"
mkdir -p "$work"
cp "$source"/translations/gridwinkle_*.ts "$work"/
# Without -no-obsolete: a text gone from the code stays behind as vanished, and fails.
"$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=GW_WORDS,QT_TRANSLATE_N_NOOP3+=GW_COUNTED \
  -extensions cpp,h "$source/src" -ts "$work"/gridwinkle_*.ts
GW_TS_DIR=$work exec "$test"
