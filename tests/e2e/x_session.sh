# shellcheck shell=bash disable=SC2034,SC2154 # sets and reads the sourcing script's variables
# Shared by the end-to-end scripts that drive the program beside the main one:
# an X server of their own (Xvfb), the program on it, and waiting for things.
# Source it after setting `program` (the executable) and `tmp` (a fresh
# temporary folder, removed at exit when nothing failed).
#
# Provides what session.sh and pointer.sh provide, and start_x_server,
# start_program [VAR=VALUE...], stop_program, and after start_program: window,
# win_x, win_y (the client area's top-left corner on the screen), win_width,
# win_height (its size in screen pixels), click_at X Y [BUTTON] on a client
# pixel, click_control CONTROL [BUTTON] on the centre of a control's "left top
# width height", and shot. The screen is 1024 x 768 unless the script sets
# `screen_size` first, and the window waited for is the main one unless it sets
# `window_title`.

readonly window_title="${window_title:-Нахождение точки на графике}"
readonly client_width=645 client_height=419

# shellcheck source=session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
# shellcheck source=pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/pointer.sh"

program_args=()

program_alive() {
  kill -0 "$program_pid" 2>/dev/null || fatal "the program has ended by itself"
}

start_x_server() {
  # Xvfb picks a free display itself and writes its number to the descriptor: no
  # guess, no race with other tests. It is then asked for its screen, as a client
  # would, before anything else connects; without -noreset the server would start
  # over each time its last client leaves, and refuse connections while it does.
  exec {display_fd}>"$tmp/display"
  Xvfb -displayfd "$display_fd" -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp -noreset \
    >"$tmp/xvfb.log" 2>&1 &
  extra_pids+=($!)
  exec {display_fd}>&-
  display_ready() { [[ $(wc -l <"$tmp/display") -ge 1 ]]; }
  wait_until 10000 display_ready || fatal "Xvfb gave no display number within 10 s"
  DISPLAY=":$(head -n 1 "$tmp/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
  wait_until 10000 display_answers || fatal "Xvfb on $DISPLAY answered no client within 10 s"
}

# start_program [VAR=VALUE...]: the program on the X server, with the given
# environment added and the words of `program_args` as its arguments, and the
# position of its window.
start_program() {
  [[ -d $tmp/runtime ]] || mkdir -m 700 "$tmp/runtime"
  # Without the desktop's platform theme the save dialog is Qt's own, whatever
  # desktop the tests run on.
  env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP \
    XDG_RUNTIME_DIR="$tmp/runtime" "$@" "$program" "${program_args[@]}" \
    >"$tmp/program.log" 2>&1 &
  program_pid=$!

  find_window() {
    program_alive
    window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1)
    [[ -n $window ]]
  }
  wait_until 10000 find_window || fatal "no visible window named \"$window_title\" within 10 s"
  local info
  info=$(xwininfo -id "$window")
  win_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  win_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  win_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  win_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# click_at X Y [BUTTON]: a click on the client pixel (X, Y).
click_at() {
  click_screen $((win_x + $1)) $((win_y + $2)) "${3:-1}"
}

# centre_of CONTROL: the screen pixel "X Y" at the centre of a control given as
# "left top width height" in the client area.
centre_of() {
  local -a r
  read -r -a r <<<"$1"
  echo "$((win_x + r[0] + r[2] / 2)) $((win_y + r[1] + r[3] / 2))"
}

click_control() {  # click_control CONTROL [BUTTON]
  local centre
  centre=$(centre_of "$1")
  click_screen ${centre% *} ${centre#* } "${2:-1}"
}

# shot NAME "LEFT TOP WIDTH HEIGHT": that rectangle of the client area now, as
# $tmp/NAME.png. A script may define its own shot on top of it.
x_session_shot() {
  local -a r
  read -r -a r <<<"$2"
  import -silent -window root "$tmp/screen.png"
  convert "$tmp/screen.png" -crop "${r[2]}x${r[3]}+$((win_x + r[0]))+$((win_y + r[1]))" +repage \
    "$tmp/$1.png"
}
shot() { x_session_shot "$@"; }
