#!/usr/bin/env bash
# A start that is stopped (SIGSTOP) for 6 s at several early moments, and then
# continued, still opens its window: nothing in the start is bounded in time.
#
# Usage: stopped_start_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
require_tools "xvfb and xdotool" Xvfb xdotool timeout
require_program "$program"

tmp=$(mktemp -d /tmp/tochka-stopped-start.XXXXXX)
source "$(dirname "$0")/x_session.sh"
mkdir -m 700 "$tmp/runtime"

window_shown() {
  [[ -n $(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1) ]]
}
window_gone() { ! window_shown; }

start_x_server
# Milliseconds after the start at which it is stopped.
for moment in 0 10 25 40 60 100 200 400; do
  step="stopped $moment ms into the start"
  # In a session of its own: a stopped process whose process group is left
  # without a parent in the session (as happens to a test started in the
  # background of a shell that then ends) is sent SIGHUP by the kernel, which
  # would end the start for a reason of the test's own making.
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" setsid "$program" \
    >"$tmp/program.log" 2>&1 &
  program_pid=$!
  ((moment == 0)) || sleep "$(printf '0.%03d' "$moment")"
  kill -STOP "$program_pid"
  sleep 6
  kill -CONT "$program_pid"
  if wait_until 30000 window_shown; then
    echo "$step: the window opened"
  else
    fail "no window within 30 s of continuing; the program said: $(head -c 300 "$tmp/program.log")"
  fi
  stop_program
  wait_until 10000 window_gone || fatal "the window stayed after the program ended"
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every start stopped for 6 s and continued opened its window"
