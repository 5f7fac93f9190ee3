#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window on a real X server (Xvfb), driven by real X input (xdotool, through the
# XTEST extension): clicks, a double-click, the keys, Undo, the digit highlight and a zoom,
# each checked on the screen's pixels where the layout puts the elements.
# Usage: realdisplay.sh PATH-TO-gridwinkle [FOLDER-FOR-FAILURE-SCREENSHOTS [LAUNCHER [CLI]]]
# With a LAUNCHER (the Windows build's wine-run), the Windows program runs under Wine on
# its own windows platform; without, the Linux one on xcb. With CLI, a Linux
# gridwinkle-cli, Open, Think, Save and Export also go through the file dialogs, and the
# files written must be byte for byte those that the CLI writes for the same moves.
set -euo pipefail

app=$(realpath "$1")
# Screenshots of failed checks go here: the build folder, never the source tree.
artefacts=$(realpath -m "${2:-$PWD}")
launcher=()
platform=xcb
if [ -n "${3:-}" ]; then
  launcher=("$(realpath "$3")")
  platform=windows
fi
cli=""
if [ -n "${4:-}" ]; then
  cli=$(realpath "$4")
  command -v xclip >/dev/null || { echo "SKIPPED: xclip is missing (scripts/deps.sh installs it)"; exit 77; }
fi
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (scripts/deps.sh installs xvfb, xauth, xdotool and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
# The window keeps its zoom in the user's settings: here, a folder of the test's own.
export XDG_CONFIG_HOME="$work/config" HOME="$work"
unset QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME GTK_THEME

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

# Wine ties its desktop, and so every window, to the display of the program that opened it
# first; a desktop still open from a program without a display (a window test on the
# offscreen platform, gone a moment ago) would take this window too, and nothing would show
# on this display. Wait until this prefix has none.
if [ "$platform" = windows ]; then
  for _ in $(seq 100); do
    busy=no
    for pid in $(pgrep -x explorer.exe || true); do
      if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=${WINEPREFIX:-$HOME/.wine}"; then busy=yes; fi
    done
    [ "$busy" = no ] && break
    sleep 0.1
  done
fi
# On Windows the settings are in the registry, which the HOME above does not reach.
if [ "$platform" = windows ]; then "${launcher[@]}" reg delete 'HKCU\Software\Gridwinkle' /f >/dev/null 2>&1 || true; fi
QT_QPA_PLATFORM=$platform "${launcher[@]}" "$app" >"$work/out.txt" 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Gridwinkle 3000$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
  mkdir -p "$artefacts" && cp "$work/screen.png" "$artefacts/realdisplay-failure-$failures.png" 2>/dev/null || true
}
shoot() {
  sleep 0.3
  import -window root "$work/screen.png"
  # Wine passes the input on and repaints later, by more than a second on a busy machine:
  # there, the screen is read once it has stayed the same for a while.
  if [ "$platform" = windows ]; then
    local _
    for _ in $(seq 20); do
      sleep 0.5
      import -window root "$work/again.png"
      [ "$(compare -metric AE "$work/screen.png" "$work/again.png" null: 2>&1)" = 0 ] && break
      mv "$work/again.png" "$work/screen.png"
    done
  fi
}

# The board's corner on the screen: the first pixel of the first quadrant outline (navy)
# lies one pixel left of and above layout pixel (16, 16), scaled by the zoom.
zoom=100
at() { echo $(( ($1 * zoom + 50) / 100 )); }  # a layout pixel at the zoom
find_board() {
  local first
  first=$(convert "$work/screen.png" -crop 800x800+0+0 +repage txt:- | grep -m1 '#000080' | cut -d: -f1 || true)
  [ -n "$first" ] || { fail "no quadrant outline on the screen"; exit 1; }
  local border=$(( (3 * zoom + 50) / 100 ))
  local off=$(( (border - (zoom + 50) / 100 + 1) / 2 ))
  bx=$(( ${first%,*} - $(at 16) + off ))
  by=$(( ${first#*,} - $(at 16) + off ))
}
# The darkest grey (0..100) in a layout rectangle, inset by two pixels: ink or none.
darkest() {
  local x=$(( bx + $(at "$1") + 2 )) y=$(( by + $(at "$2") + 2 ))
  local w=$(( $(at $(( $1 + $3 ))) - $(at "$1") - 4 )) h=$(( $(at $(( $2 + $4 ))) - $(at "$2") - 4 ))
  convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -format '%[fx:int(100*minima)]' info:
}
pixel() { convert "$work/screen.png" -crop "1x1+$(( bx + $(at "$1") ))+$(( by + $(at "$2") ))" -format '%[hex:u.p{0,0}]' info:; }
# Layout rectangles: mark d of the cell in row r, column c (1-based), and its big digit.
mark() { local r=$1 c=$2 d=$3; echo "$(( 16 + 48 * (c - 1) + 16 * ((d - 1) % 3) )) $(( 17 + 48 * (r - 1) + 16 * ((d - 1) / 3) )) 17 17"; }
big() { echo "$(( 16 + 48 * ($2 - 1) )) $(( 17 + 48 * ($1 - 1) )) 49 49"; }
centre() { set -- $1; echo "$(( bx + $(at $(( $1 + 8 ))) )) $(( by + $(at $(( $2 + 8 ))) ))"; }
click() { xdotool mousemove $(centre "$1") click 1; }
double_click() { xdotool mousemove $(centre "$1") click --repeat 2 --delay 60 1; }
expect_ink() { local v; v=$(darkest $1); [ "$v" -le 60 ] || fail "$2: no ink (darkest grey $v %)"; }
expect_blank() { local v; v=$(darkest $1); [ "$v" -ge 95 ] || fail "$2: not blank (darkest grey $v %)"; }
expect_marks() { local v; v=$(darkest $1); [ "$v" -ge 35 ] && [ "$v" -le 60 ] || fail "$2: darkest grey $v %"; }
expect_digit() { local v; v=$(darkest $1); [ "$v" -le 25 ] || fail "$2: no big digit (darkest grey $v %)"; }

shoot
find_board
echo "board at $bx,$by"
expect_ink "$(mark 1 1 1)" "start: mark 1 of r1c1"
expect_marks "$(big 5 5)" "start: r5c5 shows grey marks, no digit"

click "$(mark 1 1 1)"
shoot
expect_blank "$(mark 1 1 1)" "a click takes mark 1 of r1c1 away"
expect_ink "$(mark 1 1 2)" "a click leaves mark 2 of r1c1"

double_click "$(mark 5 5 5)"
shoot
expect_digit "$(big 5 5)" "a double-click places 5 in r5c5"
expect_blank "$(mark 5 1 5)" "the placement takes 5 from r5c1"
expect_ink "$(mark 5 1 4)" "and leaves its 4"

# Keys: the clicks left the focus on r5c5.
xdotool key Right
shoot
frame=$(pixel 256 230)
[ "$frame" != "000000" ] && [ "$frame" != "FFFFFF" ] || fail "the focus frame is not on r5c6's edge (pixel $frame)"
xdotool key 3
shoot
expect_blank "$(mark 5 6 3)" "key 3 takes mark 3 of r5c6 away"
xdotool key ctrl+7
shoot
expect_digit "$(big 5 6)" "Ctrl+7 places 7 in r5c6"
expect_blank "$(mark 5 9 7)" "the placement takes 7 from r5c9"
xdotool key Delete
shoot
expect_ink "$(mark 5 6 1)" "Delete takes the 7 back: r5c6 shows its marks"
xdotool key ctrl+z
shoot
expect_digit "$(big 5 6)" "Ctrl+Z brings back the board from before Delete"

xdotool key alt+4
shoot
tint=$(pixel 19 47)  # in mark 4's square, below its text
[ "$tint" = "FFE58F" ] || fail "Alt+4 does not tint mark 4 of r1c1 (pixel $tint)"
xdotool key Escape
shoot
[ "$(pixel 19 47)" = "FFFFFF" ] || fail "Escape leaves the tint"

xdotool key ctrl+equal
zoom=125
shoot
find_board
width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
[ "$width" -ge 580 ] || fail "the window did not grow with the zoom (width $width)"
expect_blank "$(mark 1 1 1)" "at 125 %: mark 1 of r1c1 still away"
click "$(mark 1 1 2)"
shoot
expect_blank "$(mark 1 1 2)" "at 125 %: a click takes mark 2 of r1c1 away"
expect_ink "$(mark 1 1 3)" "at 125 %: mark 3 of r1c1 stays"
xdotool key ctrl+0
zoom=100
shoot
find_board
expect_digit "$(big 5 5)" "back at 100 %: r5c5 shows its 5"

if [ -n "$cli" ]; then
  # A file dialog: waits for it, types the whole name into its name field, accepts it.
  # The Windows program is given the name as Windows writes it, on Wine's drive Z:.
  native_name() { if [ "$platform" = windows ]; then echo "Z:${1//\//\\}"; else echo "$1"; fi; }
  # The dialog is the large window that appears after the command's key, whatever its
  # title (a menu is a small one).
  visible() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
  choose_file() {
    local before=$1 dialog="" _ id
    for _ in $(seq 60); do
      for id in $(comm -13 <(echo "$before") <(visible)); do
        [ "$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')" -ge 300 ] && dialog=$id
      done
      [ -n "$dialog" ] && break
      sleep 0.5
    done
    [ -n "$dialog" ] || { shoot; fail "no file dialog for $2"; return; }
    sleep 2
    # Pasted, not typed: xdotool types a character that the keyboard lacks by remapping a
    # key for a moment, which Wine reads too late.
    native_name "$2" | tr -d '\n' | xclip -selection clipboard
    # The name field may hold the current file's name with the cursor before it: select
    # the whole line by the keys that every edit field knows, and paste over it.
    xdotool key End shift+Home
    xdotool key ctrl+v
    sleep 1
    xdotool key Return
    for _ in $(seq 60); do xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$dialog" || break; sleep 0.5; done
    sleep 0.5
  }
  same() {
    cmp -s "$1" "$2" && return
    fail "$3: $(basename "$1") differs from what the CLI writes"
    mkdir -p "$artefacts" && cp "$1" "$artefacts/window-$(basename "$1")" && cp "$2" "$artefacts/cli-$(basename "$2")" || true
  }
  mkdir -p "$work/files" "$work/cli"
  puzzle="48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5...."
  printf '%s\r\n' "$puzzle" >"$work/files/puzzle ü.txt"
  (cd "$work/cli" && "$cli" import "$work/files/puzzle ü.txt" "$work/files/start ü.qzl" >/dev/null)

  windows=$(visible)
  xdotool key ctrl+o
  choose_file "$windows" "$work/files/start ü.qzl"
  shoot
  find_board
  expect_digit "$(big 1 1)" "the opened board shows its 4 in r1c1"
  # Think from the Game menu, by a click on its title.
  read -r wx wy < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XY]=//p' | paste -sd' ')
  xdotool mousemove $((wx + 20)) $((wy + 10)) click 1
  sleep 0.5
  xdotool key t
  sleep 1
  # Without a window manager the closed menu leaves the keyboard focus nowhere: a click on
  # the status bar brings it back.
  refocus() {
    local h
    h=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove $((wx + 300)) $((wy + h - 6)) click 1
    sleep 0.5
  }
  refocus
  shoot
  windows=$(visible)
  xdotool key ctrl+s
  choose_file "$windows" "$work/files/saved 数独 ✓.qzl"
  (cd "$work/cli" && "$cli" play "$work/files/start ü.qzl" "$work/cli/expected.qzl" think >/dev/null)
  if [ -f "$work/files/saved 数独 ✓.qzl" ]; then
    same "$work/files/saved 数独 ✓.qzl" "$work/cli/expected.qzl" "Save through the dialog"
    [ "$(grep -c $'\r$' "$work/files/saved 数独 ✓.qzl")" = 810 ] || fail "the saved board is not 810 lines ended by CR LF"
  else
    shoot
    fail "Save through the dialog wrote no 'saved 数独 ✓.qzl'"
  fi
  same "$work/autosave.qzl" "$work/cli/autosave.qzl" "the undo snapshot of Think"
  if [ -f "$work/cli/postulation.qzl" ]; then same "$work/postulation.qzl" "$work/cli/postulation.qzl" "the trial file"; fi

  refocus
  windows=$(visible)
  xdotool key alt+e
  sleep 0.5
  xdotool key e
  # Export asks about the small numbers first: Yes, the default button, keeps them.
  for _ in $(seq 60); do [ -n "$(comm -13 <(echo "$windows") <(visible))" ] && break; sleep 0.5; done
  sleep 1
  xdotool key Return
  choose_file "$windows" "$work/files/board ü.png"
  size=$(identify -format '%wx%h' "$work/files/board ü.png" 2>/dev/null || echo none)
  [ "$size" = 928x934 ] || fail "Export through the dialog: 'board ü.png' is $size, not a 928x934 PNG"
fi

# An image on the clipboard, pasted: the picture is read and shown for confirmation, and
# Return, on its default button, puts the puzzle on the board; Undo takes it back.
picture=$(dirname "$0")/../picture/pictures/clean-dejavu.png
if [ "$platform" = xcb ] && [ "${GW_READS_PICTURES:-0}" = 1 ] && command -v xclip >/dev/null; then
  xclip -selection clipboard -t image/png -i "$picture"
  windows=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
  xdotool key ctrl+v
  confirm=""
  for _ in $(seq 60); do
    confirm=$(comm -13 <(echo "$windows") <(xdotool search --onlyvisible --name '' 2>/dev/null | sort) | head -1)
    [ -n "$confirm" ] && break
    sleep 0.25
  done
  if [ -z "$confirm" ]; then
    shoot
    fail "Paste of an image shows no confirmation"
  else
    sleep 0.5
    xdotool key Return
    for _ in $(seq 40); do xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$confirm" || break; sleep 0.25; done
    sleep 0.3
    shoot
    find_board
    expect_digit "$(big 1 1)" "the pasted picture's 5 is placed in r1c1"
    expect_digit "$(big 1 2)" "and its 3 in r1c2"
    expect_marks "$(big 1 3)" "r1c3 is open in the picture"
    # Without a window manager the closed dialog leaves the keyboard focus nowhere: a
    # click on the status bar brings it back.
    read -r wx wy wh < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XYH][EIGHT]*=//p' | paste -sd' ')
    xdotool mousemove $((wx + 300)) $((wy + wh - 6)) click 1
    sleep 0.5
    xdotool key ctrl+z
    shoot
    expect_marks "$(big 1 2)" "Undo brings back the board from before the picture"
  fi
fi

# Exit asks first; Yes is the default button.
xdotool key ctrl+x
sleep 0.5
xdotool key Return
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then fail "Exit did not end the program"; else wait "$program" || fail "exit status $?"; fi
program=""

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "real display: every check passed"
