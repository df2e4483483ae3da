#!/usr/bin/env bash
# How the real window presents itself in an X server of its own (Xvfb), on Qt's
# xcb platform:
# - to the window manager, as a fixed dialog of class "tochka" with the
#   launcher's icon: the Motif hints offer moving and
#   closing only, with a border and a title but no resize handles, window menu,
#   minimise or maximise box, and the size hints fix the size at 645 x 419;
# - at a fractional screen scale (QT_SCALE_FACTOR=1.5), with the plot's lines
#   evenly wide: the frame's four lines and both axes, each one pixel of the
#   picture, cover the same width of screen pixels.
#
# Usage: window_look_test.sh PATH/TO/tochka
# With E2E_SHOT_DIR set, the screenshot at 150 % is saved there.

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1

require_tools "xvfb, xdotool, x11-utils and imagemagick" Xvfb xdotool xwininfo xprop import convert
require_program "$program"

tmp=$(mktemp -d /tmp/tochka-look.XXXXXX)
# At 150 % the window, placed at (210, 132) and 645 x 419 large, needs a larger
# screen than the usual one.
screen_size=1280x1024
source "$(dirname "$0")/x_session.sh"

# --- The window manager's hints -----------------------------------------------

# Bits of the _MOTIF_WM_HINTS fields.
readonly hints_functions=1 hints_decorations=2
readonly function_all=1 function_resize=2 function_move=4 function_minimize=8
readonly function_maximize=16 function_close=32
readonly decoration_all=1 decoration_border=2 decoration_resize=4 decoration_title=8
readonly decoration_menu=16 decoration_minimize=32 decoration_maximize=64

check_window_manager_hints() {
  step="the window manager's hints"
  start_program QT_SCALE_FACTOR=1
  local motif flags functions decorations
  motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
  # "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0xa, 0x0, 0x0"
  IFS=', ' read -r flags functions decorations _ <<<"${motif#*= }"
  [[ $flags == 0x* && $functions == 0x* && $decorations == 0x* ]] ||
    fatal "the window has no Motif hints: $motif"
  ((flags & hints_functions && flags & hints_decorations)) ||
    fail "the Motif hints leave the functions or decorations unset: $motif"
  (((functions & (function_all | function_resize | function_minimize | function_maximize)) == 0)) ||
    fail "the Motif hints offer resizing, minimising or maximising: $motif"
  (((functions & (function_move | function_close)) == (function_move | function_close))) ||
    fail "the Motif hints do not offer moving and closing: $motif"
  (((decorations & (decoration_all | decoration_resize | decoration_menu | decoration_minimize |
    decoration_maximize)) == 0)) ||
    fail "the Motif hints ask for resize handles, a window menu or minimise/maximise boxes: $motif"
  (((decorations & (decoration_border | decoration_title)) == (decoration_border | decoration_title))) ||
    fail "the Motif hints ask for no border or no title bar: $motif"

  local size_hints
  size_hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  grep -q "program specified minimum size: $client_width by $client_height" <<<"$size_hints" &&
    grep -q "program specified maximum size: $client_width by $client_height" <<<"$size_hints" ||
    fail "the size hints do not fix the size at ${client_width}x$client_height: $size_hints"

  # The desktop entry's StartupWMClass names the window's class, and the window
  # carries the launcher's icon, 128 x 128 pixels at the largest.
  local class icon
  class=$(xprop -id "$window" WM_CLASS)
  [[ $class == 'WM_CLASS(STRING) = "tochka", "tochka"' ]] ||
    fail "the window's class is not \"tochka\": $class"
  # The icon follows the window's first frame.
  icon_set() { [[ $(xprop -id "$window" _NET_WM_ICON) == *=* ]]; }
  wait_until 5000 icon_set || true
  icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON | cut -c 1-200)
  [[ $icon =~ _NET_WM_ICON\ =\ ([0-9]+),\ ([0-9]+), ]] || fail "the window sets no icon: $icon"
  [[ ${BASH_REMATCH[1]:-} == 128 && ${BASH_REMATCH[2]:-} == 128 ]] ||
    fail "the window's first icon is not 128 x 128: $icon"
  stop_program
}

# --- Even lines at 150 % --------------------------------------------------------------

# line_width SHOT LEFT TOP WIDTH HEIGHT across|down: how many screen pixels wide a
# line of the picture is, measured on each row (across) or column (down) of the
# rectangle as the sum of how far each pixel's green channel lies from the
# background's 240 towards the line's 0 (black and red alike have none), so that a
# pixel half covered counts a half. Prints the largest width over the rows or
# columns: the frame's dashes leave gaps, where the width is smaller.
line_width() {
  local shot=$1 left=$2 top=$3 width=$4 height=$5 direction=$6
  convert "$shot" -crop "${width}x$height+$left+$top" +repage txt:- |
    awk -v direction="$direction" -F'[,:() ]+' '
      NR > 1 {
        line = direction == "across" ? $2 : $1
        sum[line] += (240 - $4) / 240
      }
      END {
        widest = 0
        for (line in sum) if (sum[line] > widest) widest = sum[line]
        printf "%.3f\n", widest
      }'
}

check_even_lines() {
  local scale=1.5
  step="the lines at $scale"
  start_program QT_SCALE_FACTOR="$scale"
  local expected_width expected_height
  expected_width=$(awk -v s="$scale" -v w="$client_width" 'BEGIN { x = w * s; print (x == int(x)) ? x : int(x) + 1 }')
  expected_height=$(awk -v s="$scale" -v h="$client_height" 'BEGIN { x = h * s; print (x == int(x)) ? x : int(x) + 1 }')
  [[ $win_width == "$expected_width" && $win_height == "$expected_height" ]] ||
    fatal "at $scale the client area is ${win_width}x$win_height, expected ${expected_width}x$expected_height"

  # The red axes show once the first frame is painted.
  local shot=$tmp/scaled.png
  painted() {
    import -silent -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -crop "${win_width}x$win_height+$win_x+$win_y" +repage "$shot"
    [[ $(convert "$shot" -format '%[pixel:p{150,312}]' info:) == "srgb(255,0,0)" ]]
  }
  wait_until 5000 painted || fatal "the window at $scale showed no red axis within 5 s"
  if [[ -n ${E2E_SHOT_DIR:-} ]]; then
    mkdir -p "$E2E_SHOT_DIR"
    cp "$shot" "$E2E_SHOT_DIR/start-150.png"
  fi

  # Picture pixels 8 and 407 (the frame) and 208 (the axes) lie at screen pixels
  # 12, 610.5 and 312; each strip spans a few screen pixels around its line, away
  # from the letters, arrowheads and the other lines.
  local -A widths=(
    ["frame, left"]=$(line_width "$shot" 8 45 9 240 across)
    ["frame, right"]=$(line_width "$shot" 606 45 9 240 across)
    ["frame, top"]=$(line_width "$shot" 45 8 240 9 down)
    ["frame, bottom"]=$(line_width "$shot" 345 606 240 9 down)
    ["vertical axis"]=$(line_width "$shot" 308 60 9 200 across)
    ["horizontal axis"]=$(line_width "$shot" 60 308 200 9 down)
  )
  # One pixel of the picture covers 1.5 screen pixels, whichever line it is.
  local line all="" uneven=0
  for line in "${!widths[@]}"; do
    all+="$line ${widths[$line]}; "
    awk -v w="${widths[$line]}" -v s="$scale" 'BEGIN { exit !(w > s - 0.05 && w < s + 0.05) }' ||
      uneven=1
  done
  ((uneven == 0)) || fail "at $scale the lines are not all $scale screen pixels wide: $all"
  stop_program
}

start_x_server
check_window_manager_hints
check_even_lines

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The window offers only moving and closing, and its lines are even at 150 %"
