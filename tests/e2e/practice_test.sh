#!/usr/bin/env bash
# The practice window as a pupil with a screen reader meets it: a round of three
# with a seed, in an X server and a D-Bus session of the test's own with the
# desktop's accessibility bus, answered by keys alone while practice_check.py
# listens on the bus for the question and the feedback. Then the results file
# the round left is read back by `tochka check` and marked.
#
# Usage: practice_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
readonly python=/usr/bin/python3
require_tools "xvfb, xdotool, x11-utils and dbus" \
  Xvfb xdotool xwininfo xprop dbus-run-session dbus-send timeout
require_python_module pyatspi python3-pyatspi
require_program "$program"

own_session_bus practice-e2e "$@"
window_title="Тренировка: точка и область"
source "$(dirname "$0")/x_session.sh"

start_x_server
step="starting the accessibility bus"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >"$tmp/a11y-bus" 2>&1 || fatal "the accessibility bus did not start: $(cat "$tmp/a11y-bus")"
results="$tmp/результаты.csv"
program_args=(practice --seed 7 --questions 3 --size 5 --name "Аня" --results "$results")
start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No window manager gives the new window the keyboard, as a desktop's would.
xdotool windowfocus --sync "$window" || fatal "the practice window could not take the keyboard"

# The practice launcher's StartupWMClass names the window's instance, apart from
# the main window's, so that a dock puts each window under its own launcher; the
# pupil's name, which Qt would read as its own -name, is not it.
class=$(xprop -id "$window" WM_CLASS)
[[ $class == 'WM_CLASS(STRING) = "tochka-practice", "tochka"' ]] ||
  fatal "the practice window's instance is not \"tochka-practice\": $class"

step="answering the round through the accessibility bus"
timeout 90 "$python" "$(dirname "$0")/practice_check.py" "$results" || fatal "see the checks above"
step="waiting for Esc to close the window"
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until 5000 program_ended || fatal "the practice window is still open after Esc"

# The file holds the header and a row per answer; check marks the pupil's
# answers anew, as the window marked them: two wrong, one right.
step="reading the results back with tochka check"
[[ $(head -c 3 "$results") == $'\xEF\xBB\xBF' ]] || fatal "the results file has no byte-order mark"
rows=$(tail -n +2 "$results" | wc -l)
[[ $rows -eq 3 ]] || fatal "the results file holds $rows rows, expected 3: $(cat "$results")"
marked=$("$program" check --format csv <"$results") || fatal "check refused the results file"
marks=$(tail -n +2 <<<"$marked" | tr -d '\r' | awk -F';' 'NF > 2 { print $NF }')
window_marks=$(tail -n +2 "$results" | tr -d '\r' | awk -F';' '{ print $NF }')
[[ $(head -n 3 <<<"$marks") == "$window_marks" ]] ||
  fatal "check marked the answers"$'\n'"$marks"$'\n'"where the window marked"$'\n'"$window_marks"
[[ $(tail -n 1 <<<"$marked" | tr -d '\r') == "Итого;;;;;;;верно 1 из 3" ]] ||
  fatal "check's summary of the results is $(tail -n 1 <<<"$marked")"
echo "OK: a round answered by keys was heard on the accessibility bus and its results marked by check"
