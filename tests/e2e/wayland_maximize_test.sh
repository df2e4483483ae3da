#!/usr/bin/env bash
# The maximize button of the window's title bar on Wayland, clicked as a user
# clicks it: weston nested in an X server of the test's own (Xvfb), where
# xdotool has a pointer to click with, the program on it through Qt's Wayland
# plugin with its Wayland traffic logged. After the click the program still
# runs, it did ask to maximize and to be restored, no protocol error ended its
# connection, and its window stands where it stood, at its size.
#
# Usage: wayland_maximize_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
# Debian's own Python, where python3-xlib is installed.
readonly python=/usr/bin/python3
require_tools "weston, xvfb and xdotool" weston Xvfb xdotool
require_python_module Xlib python3-xlib
require_program "$program"

tmp=$(mktemp -d /tmp/tochka-wayland-maximize.XXXXXX)
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
readonly socket=tochka-wayland
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"

start_x_server
step="starting weston on $DISPLAY"
weston --backend=x11-backend.so --socket="$socket" --width=1024 --height=768 --idle-time=0 \
  >"$tmp/weston.log" 2>&1 &
extra_pids+=($!)
socket_ready() { [[ -S $XDG_RUNTIME_DIR/$socket ]]; }
wait_until 20000 socket_ready || fatal "weston opened no socket $socket within 20 s"

step="starting the program on weston"
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
  "$program" >"$tmp/program.log" 2>&1 &
program_pid=$!
# The window with its title bar: the client area and Qt's decoration round it.
box_before=""
window_shown() {
  program_alive
  box_before=$("$python" "$(dirname "$0")/wayland_title_bar.py" locate 2>/dev/null) || return 1
  read -r _ _ width height <<<"$box_before"
  ((width > client_width && height > client_height))
}
wait_until 20000 window_shown || fatal "no window showed on weston within 20 s (last box: $box_before)"
# The first frames may still be on their way.
sleep 1
box_before=$("$python" "$(dirname "$0")/wayland_title_bar.py" locate)

# weston_pointer_at X Y: weston told the program that the pointer stands on its
# window at screen pixel (X, Y): the last pointer event of the program's Wayland
# log is an enter or a motion at that place, in the coordinates of the window's
# surface, whose top-left corner is that of the window's box.
weston_pointer_at() {
  local left top last
  read -r left top _ <<<"$box_before"
  last=$(grep -E '^\[[ 0-9.]+\] +wl_pointer@[0-9]+\.(enter|motion|leave)\(' "$tmp/program.log" |
    tail -n 1)
  [[ $last =~ \.(enter|motion)\(.*\ (-?[0-9]+)\.[0-9]+,\ (-?[0-9]+)\.[0-9]+\)$ ]] || return 1
  ((BASH_REMATCH[2] == $1 - left && BASH_REMATCH[3] == $2 - top))
}
pointer_check=weston_pointer_at

step="clicking the maximize button"
read -r button_x button_y < <("$python" "$(dirname "$0")/wayland_title_bar.py" maximize-button)
click_screen "$button_x" "$button_y"
asked() { grep -q 'unset_maximized()' "$tmp/program.log"; }
wait_until 10000 asked || fail "the program asked no restore within 10 s of the click"
grep -q -- '-> xdg_toplevel@[0-9]*\.set_maximized()' "$tmp/program.log" ||
  fail "the click sent no request to maximize: it missed the button"
# Time for a protocol error to come back and for the frames after the restore.
sleep 2
kill -0 "$program_pid" 2>/dev/null || fatal "the program ended after the click"
if grep -E 'error|Protocol' "$tmp/program.log" | grep -v 'configure' >"$tmp/errors"; then
  [[ ! -s $tmp/errors ]] || fail "the connection reported: $(head -n 3 "$tmp/errors")"
fi
box_after=$("$python" "$(dirname "$0")/wayland_title_bar.py" locate) || fail "the window is gone"
[[ $box_after == "$box_before" ]] ||
  fail "the window's box (left top width height) was $box_before, is $box_after"

((failures == 0)) || exit 1
echo "The window took a click on its maximize button on Wayland and kept its size: $box_after"
