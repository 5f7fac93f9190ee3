#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the exact counter beside another counter's timing harness, in one run, on the
# same files: the four public sets that matter for speed with their givens alone, and
# their pencil-mark forms (the marks after singles, and random marks, some of which lose
# the solution). The other counter's folder must hold build.sh, which builds OUT/count
# from `bash build.sh OUT`, run as `OUT/count FILE REPEAT`. Nothing of it is kept.
# With ROUNDS=N in the environment every file is timed N times, the two counters taking
# turns, and a table of the median of the rounds' medians closes the output.
#   [ROUNDS=N] bash bench/compare-counters.sh OTHER_FOLDER [BUILD_FOLDER]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bash bench/compare-counters.sh OTHER_FOLDER [BUILD_FOLDER]" >&2; exit 2; }
other=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$here/build}
rounds=${ROUNDS:-1}
ours=$build/bench/gridwinkle-count-bench
[ -x "$ours" ] || { echo "build gridwinkle-count-bench first (cmake --build --preset default --target gridwinkle-count-bench)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$other/build.sh" "$work" >/dev/null
sets="hardest top95 top1465 sudoku17-sample"
for set in $sets; do
    givens=$here/data/puzzles/$set.txt
    "$ours" --marks singles "$work/$set.singles.txt" "$givens"
    "$ours" --marks random "$work/$set.random.txt" "$givens"
done
for round in $(seq "$rounds"); do
    for set in $sets; do
        for file in "$here/data/puzzles/$set.txt" "$work/$set.singles.txt" "$work/$set.random.txt"; do
            echo "ours   $("$ours" --repeat 5 "$file" | sed "s|^$work/||; s|^$here/||")"
            echo "other  $("$work/count" "$file" 5 | sed "s|^$work/||; s|^$here/||")"
        done
    done
done | tee "$work/lines"
[ "$rounds" -gt 1 ] || exit 0
echo
echo "Median per puzzle, median of $rounds rounds (µs):"
echo "| set | givens: ours | givens: other | singles: ours | singles: other | random: ours | random: other |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for set in $sets; do
    row="| $set"
    for kind in "$set.txt" "$set.singles.txt" "$set.random.txt"; do
        for who in ours other; do
            m=$(grep "^$who .*/\?$kind:" "$work/lines" | sed 's/.*median \([0-9.]*\) us.*/\1/' | sort -n |
                awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
            row="$row | $m"
        done
    done
    echo "$row |"
done
