#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the committed seed corpora in fuzz/corpus/ from the public puzzle sets in
# data/puzzles, with the help of gridwinkle-cli. The seeds are small on purpose; the
# fuzzers grow their own corpora from them.
# Usage: fuzz/make-corpus.sh PATH/TO/gridwinkle-cli [PUZZLE-FOLDER]
set -euo pipefail
cli=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
puzzles=$(realpath "${2:-$here/../data/puzzles}")
snap="$here/corpus/snapshot"
acts="$here/corpus/actions"
text="$here/corpus/puzzletext"
args="$here/corpus/cli"
rm -rf "$snap" "$acts" "$text" "$args"
mkdir -p "$snap" "$acts" "$text" "$args"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # gridwinkle-cli writes its undo and trial snapshots here

# --- Snapshot files -----------------------------------------------------------------
# Seeds have no ".qzl" extension: the repository ignores *.qzl files, since undo and
# trial snapshots turn up wherever the program runs.
"$cli" play - "$snap/start" >/dev/null
for set in easy kaggle-sample top95 hardest norvig-hardest sudoku17-sample; do
  "$cli" import "$(head -n 1 "$puzzles/$set.txt")" "$snap/$set"
done
"$cli" think "$snap/easy" "$snap/easy-solved" >/dev/null
"$cli" think "$snap/top95" "$snap/top95-thought" >/dev/null
# A digit placed and taken back: its cell line reads "50", the marks show again.
"$cli" play - "$snap/taken-back" dclick:4 big:0 click:13 >/dev/null

start="$snap/start"
sed 's/\r$//' "$start" > "$snap/odd-lf-only"
# LF alone, every absent mark written as an empty line: an LF right after an LF ends a line.
sed 's/\r$//; s/^ $//' "$snap/easy" > "$snap/odd-lf-only-empty-lines"
tr '\n' '\r' < "$snap/odd-lf-only" > "$snap/odd-cr-only"
head -c -2 "$start" > "$snap/odd-no-last-line-end"
head -n 809 "$start" > "$snap/odd-809-lines"
: > "$snap/odd-empty"
# Mark texts that no gesture writes: two spaces, a letter, two digits, an empty line,
# a NUL; cell lines that are empty, one character long or longer than two.
awk 'BEGIN { ORS = "\r\n" }
     { sub(/\r$/, "") }
     NR == 1 { print "  "; next }  NR == 2 { print "x"; next }  NR == 3 { print "12"; next }
     NR == 4 { print ""; next }    NR == 5 { printf "%c\r\n", 0; next }
     NR == 730 { print ""; next }  NR == 731 { print "5"; next }  NR == 732 { print "7 shown 1"; next }
     NR == 733 { print "91"; next }
     { print }' "$start" > "$snap/odd-texts"
{ cat "$snap/easy-solved"; printf 'lines after 810 are never read\r\n\x00\xff\r\n'; } > "$snap/odd-trailing"
# Every kind of line end in one file.
awk '{ sub(/\r$/, ""); printf "%s%s", $0, (NR % 3 == 0 ? "\r" : NR % 3 == 1 ? "\n" : "\r\n") }' \
  "$snap/hardest" > "$snap/odd-mixed-line-ends"

# --- Action sequences ---------------------------------------------------------------
# Input layout (fuzz/actionsfuzz.cpp): a board mode byte (0 starting board, 1 givens,
# 2 raw), then for mode 1 one byte per cell in reading order (0 empty, 1..9 a given),
# then actions: 0 click M, 4 double-click M (M in two bytes, low first), 7 big K,
# 8 undo, 10 reset yes, 11 reset no, 12 think, 13 open (odd byte: the board's own
# snapshot), 14 save, 15 cancelled dialog.
givens() { tr -d '\n' | tr '.0123456789' '\000\000\001\002\003\004\005\006\007\010\011'; }
for set in easy kaggle-sample top95 hardest norvig-hardest; do
  { printf '\x01'; head -n 1 "$puzzles/$set.txt" | givens; printf '\x0c\x08\x0c\x0e'; } > "$acts/$set-think-undo"
done
{ printf '\x01'; sed -n 2p "$puzzles/hardest.txt" | givens
  printf '\x04\x10\x00\x00\x11\x00\x08\x0c\x07\x00\x08\x0a\x08\x0d\x01\x0c'; } > "$acts/hardest2-gestures"
printf '\x00\x04\x28\x00\x00\x29\x00\x08\x07\x04\x08\x0a\x08\x0b\x0e\x0d\x01\x0f\x02\x0c\x08' > "$acts/start-every-action"
# Raw boards: a cell's two bytes give its marks, big digit and odd texts.
{ printf '\x02'; head -c 162 "$puzzles/top95.txt"; printf '\x0c\x08\x0e'; } > "$acts/raw-think"
{ printf '\x02'; for i in $(seq 81); do printf '\x03\x02'; done; printf '\x0c\x08\x04\x00\x00\x0c'; } > "$acts/raw-pairs"

# --- Puzzle texts ---------------------------------------------------------------------
# Each format as export writes it, a .sdk grid with its header, a collection of every
# kind with comments, CR LF, blank lines and a malformed puzzle, and a byte-order mark.
top=$(head -n 1 "$puzzles/top95.txt")
for format in line grid marks sukaku; do
  "$cli" export --format "$format" "$snap/top95-thought" > "$text/$format"
done
{ printf '#Afrom a forum post\n'; sed 's/\(...\)\(...\)\(...\)/\1|\2|\3/' "$text/grid"; } > "$text/sdk"
{ printf '# a collection\r\n%s\r\n%s # again\r\n\r\n' "$top" "$top"
  cat "$text/grid"; printf '\n'; cat "$text/marks"; printf '\n'; cat "$text/sukaku"
  printf '%s\n' "${top:3}"; } > "$text/collection"
printf '\xef\xbb\xbf%s\r' "$top" > "$text/bom-cr"

# --- Command lines -----------------------------------------------------------------
# Input layout (fuzz/clifuzz.cpp): arguments separated by NUL, then, after an empty
# argument, standard input. The folder holds s.qzl, p.txt, g.sdk and c.txt.
seed() { local name=$1; shift; printf '%s\0' "$@" > "$args/$name"; }
seed import-file import p.txt o.qzl
seed import-string import "$top" o.qzl
seed think-explain think --explain g.sdk o.qzl
seed play-all play - o.qzl click:0 dclick:13 big:1 undo reset:no reset:yes think save:x.qzl open:g.sdk
seed export-marks export --format=marks s.qzl
seed batch-files batch c.txt p.txt missing.txt
seed help --help
{ printf 'import\0--format\0grid\0-\0o.qzl\0\0'; cat "$text/grid"; } > "$args/import-stdin"
{ printf 'batch\0-\0\0'; head -n 3 "$puzzles/top95.txt"; } > "$args/batch-stdin"

seed read-json read --json p.txt s.qzl

# --- Pictures ---------------------------------------------------------------------------
# The test pictures made small, in each format the reader knows, by ImageMagick.
pics="$here/corpus/picture"
rm -rf "$pics"
mkdir -p "$pics"
shots="$here/../tests/picture/pictures"
convert "$shots/clean-dejavu.png" -resize 250x250 -strip "$pics/grid.png"
convert "$shots/photo-liberation.jpg" -resize 260x260 -strip -quality 60 "$pics/photo.jpg"
convert "$shots/dark-freesans.png" -resize 120x120 -strip "$pics/dark.png"
convert "$shots/small-blurred.png" -resize 100x100 -strip -quality 80 "$pics/small.jpg"
head -c 64 "$pics/grid.png" > "$pics/cut.png"

echo "snapshot seeds: $(ls "$snap" | wc -l), action seeds: $(ls "$acts" | wc -l)," \
     "puzzle text seeds: $(ls "$text" | wc -l), command line seeds: $(ls "$args" | wc -l)," \
     "picture seeds: $(ls "$pics" | wc -l)"
