#!/usr/bin/env bash
# The README's picture of the window is the window as it is: the real program in
# an X server of its own (Xvfb) at 100 %, the typical question typed and searched
# (M = 20, R = 5, X = -2, Y = 3), and its client area compared pixel by pixel
# with docs/window-after-search.png. Only the client area is taken, without the
# mouse pointer or any window manager's frame, and after the search no field
# holds a blinking caret; the look is the program's own fixed one.
#
# Usage: screenshot_test.sh PATH/TO/tochka PATH/TO/docs/window-after-search.png
# With TOCHKA_UPDATE_SCREENSHOT=1 the picture is written anew instead.

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka PATH/TO/picture.png" "$@"
readonly program=$1 picture=$2

# shellcheck source=prerequisites.sh
require_tools "xvfb, xdotool, x11-utils and imagemagick" Xvfb xdotool xwininfo import convert compare
require_program "$program"

tmp=$(mktemp -d /tmp/tochka-screenshot.XXXXXX)
source "$(dirname "$0")/x_session.sh"

start_x_server
start_program QT_SCALE_FACTOR=1
((win_width == client_width && win_height == client_height)) ||
  fatal "the client area is ${win_width}x$win_height, expected ${client_width}x$client_height"

# type_at X Y TEXT: a click into the field at that client pixel, then the text.
type_at() {
  click_at "$1" "$2"
  xdotool type --delay 20 -- "$3"
}
step="typing the question"
type_at 580 78 20   # edt_M
type_at 580 110 5   # edt_R
type_at 564 202 -2  # edt_X
type_at 564 242 3   # edt_Y
step="searching"
click_at 484 304    # bt_poisk
# The pointer leaves the window, so that nothing is shown hovered.
place_pointer 0 0
sleep 1
program_alive

step="taking the picture"
shot window "0 0 $client_width $client_height"
if [[ ${TOCHKA_UPDATE_SCREENSHOT:-} == 1 ]]; then
  mkdir -p "$(dirname "$picture")"
  convert "$tmp/window.png" -strip "PNG24:$picture"
  echo "Wrote $picture"
  exit 0
fi
[[ -f $picture ]] || fatal "$picture is missing (TOCHKA_UPDATE_SCREENSHOT=1 writes it)"
differing=$(compare -metric AE "$picture" "$tmp/window.png" "$tmp/difference.png" 2>&1 || true)
[[ $differing == 0 ]] ||
  fatal "$differing pixels of the window differ from $picture; see $tmp/window.png and \
$tmp/difference.png, and write the picture anew with TOCHKA_UPDATE_SCREENSHOT=1 if the change is meant"
echo "The window after the typical search matches $picture"
