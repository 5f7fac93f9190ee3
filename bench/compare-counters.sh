#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the exact counter beside another counter's timing harness, in one run, on the
# same files: the four public sets that matter for speed with their givens alone, and
# their pencil-mark forms (the marks after singles, and random marks, some of which lose
# the solution). The other counter's folder must hold build.sh, which builds OUT/count
# from `bash build.sh OUT`, run as `OUT/count FILE REPEAT`. Nothing of it is kept.
#   bash bench/compare-counters.sh OTHER_FOLDER [BUILD_FOLDER]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bash bench/compare-counters.sh OTHER_FOLDER [BUILD_FOLDER]" >&2; exit 2; }
other=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$here/build}
ours=$build/bench/gridwinkle-count-bench
[ -x "$ours" ] || { echo "build gridwinkle-count-bench first (cmake --build --preset default --target gridwinkle-count-bench)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$other/build.sh" "$work" >/dev/null
for set in hardest top95 top1465 sudoku17-sample; do
    givens=$here/data/puzzles/$set.txt
    "$ours" --marks singles "$work/$set.singles.txt" "$givens"
    "$ours" --marks random "$work/$set.random.txt" "$givens"
    for file in "$givens" "$work/$set.singles.txt" "$work/$set.random.txt"; do
        echo "ours   $("$ours" --repeat 5 "$file" | sed "s|^$work/||; s|^$here/||")"
        echo "other  $("$work/count" "$file" 5 | sed "s|^$work/||; s|^$here/||")"
    done
done
