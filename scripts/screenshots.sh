#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots from the window program in build/ on a virtual X server:
# a puzzle entered with the keys, at 100 % on the standard light theme (with a digit
# highlighted), on a dark GTK theme, and at 200 % device scale.
# Usage: scripts/screenshots.sh [OUTPUT-FOLDER]   (docs/ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh xvfb xauth xdotool imagemagick qt6-gtk-platformtheme
out=$(realpath "${1:-docs}")
app=$(realpath build/src/app/gridwinkle)
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
export XDG_CONFIG_HOME="$work/config" HOME="$work"  # no remembered zoom of the user's

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

# The keys that enter a puzzle's givens from r1c1, in reading order: Ctrl+digit places.
puzzle="4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"
keys=()
for i in $(seq 0 80); do
  d=${puzzle:i:1}
  [ "$d" != "." ] && keys+=("ctrl+$d")
  if [ $((i % 9)) -lt 8 ]; then keys+=(Right); elif [ "$i" -lt 80 ]; then keys+=(Down Home); fi
done

shot() {  # NAME, then the environment to run the program in
  local name=$1
  shift
  env "$@" QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
  local program=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gridwinkle 3000$' | head -1)
  xdotool windowfocus --sync "$window"
  sleep 0.5
  # Home is no key of the board: walk back along the row instead.
  for k in "${keys[@]}"; do
    if [ "$k" = Home ]; then xdotool key --delay 5 Left Left Left Left Left Left Left Left; else xdotool key --delay 5 "$k"; fi
  done
  # Take a few candidates out by hand, leave the focus on r3c5, and highlight the 4s.
  xdotool key --delay 20 Up Up Up Up Up Up Right Right Right Right 1 2 6 Left 9
  [ "$name" = light ] && xdotool key alt+4
  sleep 0.5
  import -window "$window" "$out/screenshot-$name.png"
  kill "$program"
  wait "$program" 2>/dev/null || true
}

shot light
shot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shot 200 QT_SCALE_FACTOR=2
ls -l "$out"/screenshot-*.png
