# shellcheck shell=bash disable=SC2034 # sets variables for the sourcing script
# Shared by the start-up scripts that run the program where no window can be
# opened. Source it after setting `tmp` (a fresh temporary folder, holding a
# runtime folder `runtime` of mode 0700).
#
# Provides: free_x_displays, stop_processes, and `clean_start`, the words that
# start a command with none of the variables that name a display, platform or
# scale factor, with the runtime folder of `tmp`, and without core dumps.

clean_start=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM
  -u XDG_SESSION_TYPE -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$tmp/runtime")
# A core dump would be written nowhere; the exit status still shows the abort.
ulimit -c 0

# free_x_displays COUNT FIRST: COUNT X display numbers from FIRST up with neither
# a socket nor a lock file, one a line; fails when there are fewer. Scripts that
# run side by side start from numbers far apart.
free_x_displays() {
  local wanted=$1 number found=0
  for number in $(seq "$2" 999); do
    if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then
      echo "$number"
      found=$((found + 1))
      ((found < wanted)) || return 0
    fi
  done
  return 1
}

# stop_processes PID...: ends each process given (empty words are skipped) and
# waits for it.
stop_processes() {
  local pid
  for pid in "$@"; do
    [[ -n $pid ]] || continue
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  return 0
}
