#!/usr/bin/env bash
# Started with standard input, output and error closed, as some launchers start
# programs, the program still opens its window on X, with /dev/null on each of
# the three descriptors: the X connection never takes one of them, so nothing
# written to standard error can reach the X socket.
#
# Usage: closed_descriptors_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
require_tools "xvfb and xdotool" Xvfb xdotool timeout
require_program "$program"

tmp=$(mktemp -d /tmp/tochka-closed-descriptors.XXXXXX)
source "$(dirname "$0")/x_session.sh"
mkdir -m 700 "$tmp/runtime"

window_shown() {
  program_alive
  [[ -n $(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1) ]]
}

start_x_server
# Which descriptors are closed: standard error alone, and all three. With
# standard error closed, Qt's platform messages are switched on, so that
# something is written there once the X connection is made, as a warning would
# be on some machines.
for closed in "2" "0 1 2"; do
  step="started with descriptors $closed closed"
  case $closed in
    2) env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" QT_LOGGING_RULES="qt.qpa.*=true" "$program" 2>&- &;;
    *) env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" "$program" <&- >&- 2>&- &;;
  esac
  program_pid=$!
  wait_until 10000 window_shown || fatal "no visible window within 10 s"
  for descriptor in $closed; do
    target=$(readlink "/proc/$program_pid/fd/$descriptor" || true)
    [[ $target == /dev/null ]] || fail "descriptor $descriptor is \"$target\", expected /dev/null"
  done
  echo "$step: the window opened"
  stop_program
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every start with closed standard descriptors opened its window"
