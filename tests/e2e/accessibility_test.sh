#!/usr/bin/env bash
# The program as a screen reader meets it: the real window in an X server of
# its own, in a D-Bus session of its own with the desktop's accessibility bus
# (at-spi2-core), Qt's bridge switched on, and the tree read and driven by
# accessibility_check.py through pyatspi.
#
# Usage: accessibility_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
# Debian's own Python, where python3-pyatspi is installed (another python3 may
# come first on PATH).
readonly python=/usr/bin/python3
require_tools "xvfb, xdotool, xclip, x11-utils and dbus" \
  Xvfb xdotool xclip xwininfo dbus-run-session dbus-send timeout
require_python_module pyatspi python3-pyatspi
require_program "$program"

own_session_bus a11y-e2e "$@"
source "$(dirname "$0")/x_session.sh"

start_x_server
# The accessibility bus starts on the first request for its address; Qt looks
# for it when the program starts, so it must be up by then.
step="starting the accessibility bus"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >"$tmp/a11y-bus" 2>&1 || fatal "the accessibility bus did not start: $(cat "$tmp/a11y-bus")"
start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

step="reading the accessibility tree"
timeout 60 "$python" "$(dirname "$0")/accessibility_check.py" || fatal "see the checks above"
