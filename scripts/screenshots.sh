#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots from the window program in build/ on a virtual X server:
# a puzzle entered with the keys, at 100 % on the standard light theme (with a digit
# highlighted), on a dark GTK theme, at 200 % device scale, and in German and Japanese
# with the Help menu open.
# Usage: scripts/screenshots.sh [OUTPUT-FOLDER [SHOT...]]   (docs/ and every shot by default:
# light dark 200 de ja)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh xvfb xauth xdotool imagemagick qt6-gtk-platformtheme fonts-noto-cjk
out=$(realpath "${1:-docs}")
shift || true
shots=("$@")
[ ${#shots[@]} -gt 0 ] || shots=(light dark 200 de ja)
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

shot() {  # NAME, then the environment to run the program in, then -- and its arguments
  local name=$1 environment=() arguments=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
  [ $# -gt 0 ] && shift && arguments=("$@")
  env "${environment[@]}" QT_QPA_PLATFORM=xcb "$app" "${arguments[@]}" >/dev/null 2>&1 &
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
  if [ ${#arguments[@]} -gt 0 ]; then
    # A translated window with its Help menu open: the menu is a window of its own, so
    # the shot is of the screen, cut to the main window.
    xdotool key alt+h
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/screenshot-$name.png"
  else
    import -window "$window" "$out/screenshot-$name.png"
  fi
  kill "$program"
  wait "$program" 2>/dev/null || true
}

for name in "${shots[@]}"; do
  case $name in
    light) shot light ;;
    dark) shot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
    200) shot 200 QT_SCALE_FACTOR=2 ;;
    *) shot "$name" -- --language "$name" ;;
  esac
done
ls -l "$out"/screenshot-*.png
