#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puzzles per second for each grade, with one job and with two: `generate` making puzzles
# of the grade, and `rate` grading them (the puzzles made, repeated to a few thousand).
# Each figure is the median of ROUNDS runs (default 3), the runs with one and two jobs
# taking turns; wall-clock rates and, beside them, puzzles per second of CPU time.
#   bash bench/grade-rates.sh [BUILD_FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cli=$build/src/gridwinkle-cli
[ -x "$cli" ] || { echo "build gridwinkle-cli first (cmake --build --preset default --target gridwinkle-cli)" >&2; exit 2; }
rounds=${ROUNDS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs "$@" with output to $work/out; prints "WALL CPU" in seconds.
timed() {
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" > "$work/out" 2>/dev/null
    awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '| Grade | generate: puzzles | 1 job | 2 jobs | per CPU second, 1 job / 2 jobs | rate: puzzles | 1 job | 2 jobs | per CPU second, 1 job / 2 jobs |\n'
printf '|---|---:|---:|---:|---:|---:|---:|---:|---:|\n'
for grade in singles:1000 subsets:500 trials:1000; do
    name=${grade%%:*} count=${grade##*:}
    : > "$work/gen1" ; : > "$work/gen2" ; : > "$work/rate1" ; : > "$work/rate2"
    for round in $(seq "$rounds"); do
        for jobs in 1 2; do
            timed "$cli" generate --grade "$name" --count "$count" --seed "$round" --jobs "$jobs" >> "$work/gen$jobs"
        done
        cp "$work/out" "$work/made"
        for _ in $(seq 40); do cat "$work/made"; done > "$work/rated"
        for jobs in 1 2; do
            timed "$cli" rate --jobs "$jobs" "$work/rated" >> "$work/rate$jobs"
        done
    done
    rated=$(wc -l < "$work/rated")
    row() {  # FILE1 FILE2 PUZZLES: wall-clock rates for 1 and 2 jobs, then CPU rates
        local w1 w2 c1 c2
        w1=$(cut -d' ' -f1 "$1" | median) w2=$(cut -d' ' -f1 "$2" | median)
        c1=$(cut -d' ' -f2 "$1" | median) c2=$(cut -d' ' -f2 "$2" | median)
        awk -v n="$3" -v w1="$w1" -v w2="$w2" -v c1="$c1" -v c2="$c2" \
            'BEGIN { printf "%.0f/s | %.0f/s | %.0f / %.0f", n / w1, n / w2, n / c1, n / c2 }'
    }
    printf '| `%s` | %s | %s | %s | %s |\n' "$name" "$count" "$(row "$work/gen1" "$work/gen2" "$count")" "$rated" \
        "$(row "$work/rate1" "$work/rate2" "$rated")"
done
