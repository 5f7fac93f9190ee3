#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (the "fuzz" preset, in build-fuzz), replays the
# committed seed corpora, then fuzzes each target for a bounded time. Any crash, hang,
# leak or sanitizer report fails the run; its input is printed so it can be replayed.
#
#   FUZZ_SECONDS=600 scripts/test-fuzz.sh     longer runs (seconds per target; default 30)
#   FUZZ_KEEP=DIR scripts/test-fuzz.sh        keep the grown corpora and logs in DIR
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh clang libclang-rt-14-dev
cmake --preset fuzz
cmake --build --preset fuzz

seconds=${FUZZ_SECONDS:-30}
# The action and command-line targets write "autosave.qzl", "postulation.qzl" and their
# Open and Save files to the current folder: a scratch folder, in memory where there is one.
base=/dev/shm
[ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/gw-fuzz.XXXXXX")
cleanup() { [ -n "${FUZZ_KEEP:-}" ] && mkdir -p "$FUZZ_KEEP" && cp -r "$work"/. "$FUZZ_KEEP"/; rm -rf "$work"; }
trap cleanup EXIT

declare -A max_len=([snapshot]=8192 [actions]=2048 [puzzletext]=8192 [cli]=2048 [ladder]=256 [picture]=16384)
targets=(snapshot actions puzzletext cli ladder)
# The picture reader is built where OpenCV is.
[ -x "$root/build-fuzz/fuzz/picturefuzz" ] && targets+=(picture)
status=0
for target in "${targets[@]}"; do
  binary="$root/build-fuzz/fuzz/${target}fuzz"
  seeds="$root/fuzz/corpus/$target"
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  cd "$work/$target"
  options=(-max_len="${max_len[$target]}" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/$target/artifacts/")
  mapfile -t seedfiles < <(find "$seeds" -type f | sort)
  if [ ${#seedfiles[@]} -eq 0 ]; then echo "FAILED: no seeds in $seeds"; status=1; continue; fi
  echo "-- $target: replaying ${#seedfiles[@]} seeds"
  if ! "$binary" "${options[@]}" "${seedfiles[@]}" > replay.log 2>&1; then
    echo "FAILED: a seed of $target crashes"; tail -n 40 replay.log; status=1; continue
  fi
  echo "-- $target: fuzzing for $seconds s"
  # The corpus by its full path: the command-line target works in a folder of its own.
  if ! "$binary" "${options[@]}" -max_total_time="$seconds" "$work/$target/corpus" "$seeds" > fuzz.log 2>&1; then
    echo "FAILED: $target found a crash"; grep -E 'ERROR|SUMMARY|board check failed' fuzz.log | head -n 20
    tail -n 60 fuzz.log
    for input in artifacts/*; do
      [ -f "$input" ] && { echo "input $(basename "$input") (hex):"; od -An -tx1 -v "$input" | head -n 40; }
    done
    status=1; continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' fuzz.log)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' fuzz.log)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' fuzz.log)
  corpus=$(grep -o 'DONE .*corp: [0-9]*/[0-9]*[a-zA-Z]*' fuzz.log | sed 's/.*corp: //')
  echo "$target: $runs executions ($speed/s), corpus $corpus (inputs/bytes; $(ls corpus | wc -l) found in this run), peak memory $rss MB, no crash"
  cd "$root"
done
exit $status
