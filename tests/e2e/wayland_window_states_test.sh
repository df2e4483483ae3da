#!/usr/bin/env bash
# The window's states on Wayland, asked as a user asks them: weston nested in an
# X server of the test's own (Xvfb), where xdotool has a pointer to click with
# and a keyboard for weston's key bindings, the program on it through Qt's
# Wayland plugin with its Wayland traffic logged. Maximize is asked twice by the
# title bar's button and twice by Super+Shift+M, fullscreen twice by
# Super+Shift+F and left by it again. Each time the program takes the size the
# compositor configures and draws at it: maximized, it asks to be restored;
# fullscreen, it shows its client image at the top-left with the background
# around it, nothing black. After each restore the window stands where it
# stood, at its size, with the same client image; no protocol error ends its
# connection.
#
# Usage: wayland_window_states_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
# Debian's own Python, where python3-xlib is installed.
readonly python=/usr/bin/python3
here=$(dirname "$0")
readonly here
require_tools "weston, xvfb and xdotool" weston Xvfb xdotool
require_python_module Xlib python3-xlib
require_program "$program"

tmp=$(mktemp -d /tmp/tochka-wayland-states.XXXXXX)
# shellcheck source=x_session.sh
source "$here/x_session.sh"
readonly socket=tochka-wayland
readonly screen_width=1024 screen_height=768
# weston's panel holds the screen's top 32 rows.
readonly maximized_size="$screen_width, $((screen_height - 32))"
readonly fullscreen_size="$screen_width, $screen_height"
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"

start_x_server
step="starting weston on $DISPLAY"
weston --backend=x11-backend.so --socket="$socket" --width="$screen_width" \
  --height="$screen_height" --idle-time=0 >"$tmp/weston.log" 2>&1 &
extra_pids+=($!)
socket_ready() { [[ -S $XDG_RUNTIME_DIR/$socket ]]; }
wait_until 20000 socket_ready || fatal "weston opened no socket $socket within 20 s"
weston_window=$(xdotool search --class weston | head -n 1)
[[ -n $weston_window ]] || fatal "weston's window is not on $DISPLAY"

step="starting the program on weston"
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
  "$program" >"$tmp/program.log" 2>&1 &
program_pid=$!
# The window with its title bar: the client area and Qt's decoration round it.
box_before=""
window_shown() {
  program_alive
  box_before=$("$python" "$here/wayland_title_bar.py" locate 2>/dev/null) || return 1
  read -r _ _ width height <<<"$box_before"
  ((width > client_width && height > client_height))
}
wait_until 20000 window_shown || fatal "no window showed on weston within 20 s (last box: $box_before)"
box_before=$("$python" "$here/wayland_title_bar.py" locate)

# Weston's key bindings act on the window with the keyboard focus, which the
# program's window has had since it was mapped; the keys go to weston's own
# window on the X server.
press_on_weston() {
  xdotool windowfocus --sync "$weston_window"
  xdotool key --clearmodifiers "$1"
}

# The X field's blinking caret would change the pixels from one look to the
# next: the focus is moved to the search button (X, Y, the button).
step="moving the focus to the search button"
press_on_weston Tab
press_on_weston Tab
keys_reached() { (($(grep -cE 'wl_keyboard@[0-9]+\.key\(' "$tmp/program.log") >= 4)); }
wait_until 5000 keys_reached || fatal "the program was told of no Tab within 5 s"
# The compositor draws its cursor over what it shows: it is kept to the corner
# that the comparisons leave out, outside the window.
park_pointer() { place_pointer $((screen_width - 1)) $((screen_height - 1)); }
park_pointer
# The frames after it may still be on their way.
sleep 1
"$python" "$here/wayland_pixels.py" save "$tmp/before.screen"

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

# Counts of lines of the program's log: configures of a size, frames drawn at a
# size, requests.
configures_of() { grep -cE "xdg_toplevel@[0-9]+\.configure\($1, " "$tmp/program.log" || true; }
frames_of() { grep -cE -- "-> xdg_surface@[0-9]+\.set_window_geometry\(0, 0, $1\)" "$tmp/program.log" || true; }
requests_of() { grep -cE -- "-> xdg_toplevel@[0-9]+\.$1\(\)" "$tmp/program.log" || true; }
count_above() { (($("$1" "$2") > $3)); }

back_as_before() {
  program_alive
  "$python" "$here/wayland_pixels.py" same-window "$tmp/before.screen" 2>/dev/null
}
expect_restored() {
  # The frames after the restore may still be on their way.
  wait_until 10000 back_as_before && return
  import -window root "$tmp/not-as-before-$((failures + 1)).png"
  fail "the window is not back as before: $("$python" "$here/wayland_pixels.py" same-window \
    "$tmp/before.screen" 2>&1)"
}

# maximize_by ROUTE: the route (button or key) asks to maximize; the compositor
# configures the maximized size, the program draws a frame at it, asks to be
# restored and is restored.
maximize_by() {
  local configured drawn restores
  configured=$(configures_of "$maximized_size")
  drawn=$(frames_of "$maximized_size")
  restores=$(requests_of unset_maximized)
  if [[ $1 == button ]]; then
    local button_x button_y
    read -r button_x button_y < <("$python" "$here/wayland_title_bar.py" maximize-button)
    pointer_check=weston_pointer_at
    click_screen "$button_x" "$button_y"
    pointer_check=""
    park_pointer
  else
    press_on_weston super+shift+m
  fi
  wait_until 10000 count_above configures_of "$maximized_size" "$configured" ||
    fatal "weston configured no maximized window ($maximized_size) within 10 s"
  wait_until 10000 count_above frames_of "$maximized_size" "$drawn" ||
    fail "the program drew no frame at the maximized size"
  wait_until 10000 count_above requests_of unset_maximized "$restores" ||
    fail "the program asked no restore within 10 s"
  expect_restored
}

for round in 1 2; do
  step="maximizing by the title bar's button, time $round"
  maximize_by button
  step="maximizing by Super+Shift+M, time $round"
  maximize_by key
done
# The button's clicks did ask to maximize, from the window's own title bar.
(($(requests_of set_maximized) >= 2)) || fail "the clicks sent no request to maximize"

for round in 1 2; do
  step="fullscreen by Super+Shift+F, time $round"
  configured=$(configures_of "$fullscreen_size")
  press_on_weston super+shift+f
  wait_until 10000 count_above configures_of "$fullscreen_size" "$configured" ||
    fatal "weston configured no fullscreen window ($fullscreen_size) within 10 s"
  fills_screen() { "$python" "$here/wayland_pixels.py" fullscreen "$tmp/before.screen" 2>/dev/null; }
  wait_until 10000 fills_screen ||
    fail "the fullscreen window: $("$python" "$here/wayland_pixels.py" fullscreen \
      "$tmp/before.screen" 2>&1)"
  # A panel left undrawn would stay so: the screen is looked at once more later.
  sleep 1
  fills_screen || fail "the fullscreen window changed a second later"
  [[ -z ${TOCHKA_WAYLAND_SHOT:-} ]] || import -window root "$TOCHKA_WAYLAND_SHOT"
  step="leaving fullscreen by Super+Shift+F, time $round"
  press_on_weston super+shift+f
  expect_restored
done

step="after every state"
program_alive
if grep -E 'error|Protocol' "$tmp/program.log" | grep -v 'configure' >"$tmp/errors"; then
  [[ ! -s $tmp/errors ]] || fail "the connection reported: $(head -n 3 "$tmp/errors")"
fi

((failures == 0)) || exit 1
echo "The window was maximized four times and fullscreen twice on Wayland, and came back as it was: $box_before"
