#!/usr/bin/env bash
# Picking, copying and saving the drawing in the real program, in an X server of
# its own, driven from outside by xdotool the way a user drives it: a click on
# the plot field picks the point, the search draws it, Ctrl+C puts the drawing
# on the X clipboard as PNG (read back with xclip), and Ctrl+S saves it through
# the save dialog, once as proposed and once to a path typed into the dialog.
#
# Usage: plot_actions_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
require_tools "xvfb, xdotool, xclip, x11-utils and imagemagick" \
  Xvfb xdotool xclip xwininfo import convert compare identify timeout
require_program "$program"

tmp=$(mktemp -d /tmp/tochka-plot-e2e.XXXXXX)
source "$(dirname "$0")/x_session.sh"

# Controls as "left top width height" in the client area.
readonly edt_M="536 68 89 21" edt_R="536 100 89 21" edt_X="520 192 89 21" edt_Y="520 232 89 21"
readonly edt_Rez="464 372 97 21" bt_poisk="416 288 137 33"
# The drawing: the client area left of the panels.
readonly drawing="0 0 416 419"
readonly white="255,255,255"

clipboard() { timeout 2 xclip -o -selection clipboard "$@" 2>/dev/null || true; }
clipboard_has_png() { clipboard -t TARGETS | grep -qx 'image/png'; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }

# The text of a field as a user copies it: select all, Ctrl+C.
field_text() {
  click_control "$1"
  xdotool key ctrl+a ctrl+c
}

expect_field() {  # expect_field NAME CONTROL TEXT
  field_text "$2"
  wait_until 3000 clipboard_is "$3" || fail "$1 holds \"$(clipboard)\", expected \"$3\""
}

pixel_is() {  # pixel_is FILE X,Y R,G,B
  [[ $(convert "$1" -alpha off -format "%[fx:int(255*p{$2}.r+0.5)],%[fx:int(255*p{$2}.g+0.5)],%[fx:int(255*p{$2}.b+0.5)]" info:) == "$3" ]]
}

# same_picture A B: the two pictures have the same size and every pixel alike.
same_picture() {
  local differing
  [[ $(identify -format '%wx%h' "$1") == "$(identify -format '%wx%h' "$2")" ]] || return 1
  differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  [[ $differing == 0 ]]
}

shaded() { shot now "$drawing"; pixel_is "$tmp/now.png" 150,190 "$white"; }

dialog_open() { xdotool search --onlyvisible --name '^Сохранение рисунка$' >/dev/null 2>&1; }
dialog_closed() { ! dialog_open; }
# Keys reach the dialog only once it holds the X focus, which a slow start (the
# sanitizer build) gives it a moment after it shows.
dialog_focused() {
  local dialog
  dialog=$(xdotool search --onlyvisible --name '^Сохранение рисунка$' 2>/dev/null | head -n 1)
  [[ -n $dialog && $(xdotool getwindowfocus 2>/dev/null) == "$dialog" ]]
}
file_written() { [[ -s $1 ]]; }

home="$tmp/home"
mkdir -p "$home/Pictures" "$home/.config"
start_x_server
start_program HOME="$home" XDG_CONFIG_HOME="$home/.config"

step="picking the point (-2;3) at scale 20 with a click on pixel (168,148)"
click_control "$edt_M"
xdotool type 20
click_control "$edt_R"
xdotool type 5
click_at 168 148
expect_field "the X field" "$edt_X" "-2"
expect_field "the Y field" "$edt_Y" "3"

step="the search after the pick"
click_control "$bt_poisk"
wait_until 5000 shaded || fatal "the region was not shaded within 5 s"
shot answered "$drawing"

# The search leaves the focus on the window itself, so Ctrl+C copies the
# drawing. The X clipboard is served by the program; xclip asks it for PNG.
step="Ctrl+C after the search"
xdotool key ctrl+c
wait_until 3000 clipboard_has_png || fatal "the clipboard offers no image/png after Ctrl+C"
# PNG bytes made at the copy, and no image format converted at each request.
other_images=$(clipboard -t TARGETS | grep '^image/' | grep -vx 'image/png' || true)
[[ -z $other_images ]] || fail "the clipboard offers converted formats too: $other_images"
timeout 5 xclip -o -selection clipboard -t image/png >"$tmp/copied.png"
same_picture "$tmp/copied.png" "$tmp/answered.png" ||
  fail "the copied picture differs from the drawing on the screen"

# Ctrl+S opens the save dialog with "график.png" in the pictures folder: Enter
# saves there.
step="Ctrl+S, Enter in the save dialog"
xdotool key ctrl+s
wait_until 5000 dialog_open || fatal "no save dialog within 5 s"
wait_until 5000 dialog_focused || fatal "the save dialog did not take the keyboard within 5 s"
xdotool key Return
proposed="$home/Pictures/график.png"
wait_until 5000 file_written "$proposed" || fatal "nothing was saved as $proposed"
wait_until 5000 dialog_closed || fail "the save dialog stayed open"
same_picture "$proposed" "$tmp/copied.png" || fail "the saved picture differs from the copied one"

# A path typed into the dialog's file name field, which holds the focus.
step="Ctrl+S, a typed path"
typed="$tmp/typed/drawing.png"
mkdir "$tmp/typed"
# Xvfb runs no window manager, so nothing hands the X focus back to the window
# when the dialog closes; a click on the window's background between the plot
# and the panels does, as a window manager would, and moves no focus inside it.
click_at 412 200
xdotool key ctrl+s
wait_until 5000 dialog_open || fatal "no save dialog within 5 s"
wait_until 5000 dialog_focused || fatal "the save dialog did not take the keyboard within 5 s"
xdotool key ctrl+a
xdotool type -- "$typed"
xdotool key Return
wait_until 5000 file_written "$typed" || fatal "nothing was saved as $typed"
wait_until 5000 dialog_closed || fail "the save dialog stayed open"
same_picture "$typed" "$tmp/copied.png" || fail "the picture saved as $typed differs"
leftovers=$(find "$tmp/typed" "$home/Pictures" -type f | wc -l)
((leftovers == 2)) || fail "the save left $leftovers files, expected just the two pictures"

# Neither the copy nor the saves changed the drawing or the verdict.
step="after copying and saving"
shot after "$drawing"
same_picture "$tmp/after.png" "$tmp/answered.png" || fail "the drawing changed"
expect_field "the result field" "$edt_Rez" "Принадлежит"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Picking, copying and saving passed every check"
