#!/usr/bin/env bash
# The program on Wayland: a headless weston of the test's own, on a socket and
# in a runtime folder of its own, the program on it through Qt's Wayland
# plugin, a search driven through the accessibility bus (wayland_check.py), and
# the program's end: it leaves nothing on its output, and a request to end ends
# it at once.
#
# Usage: wayland_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
# Debian's own Python, where python3-pyatspi is installed.
readonly python=/usr/bin/python3
require_tools "weston and dbus" weston dbus-run-session dbus-send timeout
require_python_module pyatspi python3-pyatspi
plugins=$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null ||
  echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
compgen -G "$plugins/platforms/libqwayland*" >/dev/null || {
  echo "FAIL: Qt's Wayland platform plugin is not installed (packages-build.txt lists qt6-wayland)" >&2
  exit 1
}
require_program "$program"

own_session_bus wayland-e2e "$@"
readonly socket=tochka-wayland

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
logs_to_show=(weston program)

step="starting weston"
env -u DISPLAY -u WAYLAND_DISPLAY weston --backend=headless-backend.so --socket="$socket" \
  --width=1024 --height=768 --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
extra_pids+=("$weston_pid")
socket_ready() {
  kill -0 "$weston_pid" 2>/dev/null || fatal "weston ended at start"
  [[ -S $XDG_RUNTIME_DIR/$socket ]]
}
wait_until 20000 socket_ready || fatal "weston opened no socket $socket within 20 s"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >"$tmp/a11y-bus" 2>&1 || fatal "the accessibility bus did not start: $(cat "$tmp/a11y-bus")"

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program" >"$tmp/program.log" 2>&1 &
program_pid=$!

step="a search on Wayland"
timeout 60 "$python" "$(dirname "$0")/wayland_check.py" || fatal "see the checks above"
kill -0 "$program_pid" 2>/dev/null || fatal "the program ended by itself"

step="ending the program"
# The program ends when asked to, at once and by the request, not by a fault
# of its own; and it said nothing meanwhile: no warning of Qt's Wayland plugin.
kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 128 + 15)) || fatal "the program ended with status $status, expected 143 (SIGTERM)"
[[ ! -s $tmp/program.log ]] || fatal "the program wrote to its output"
echo "The program started, answered a search and ended on Wayland"
