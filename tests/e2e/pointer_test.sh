#!/usr/bin/env bash
# The tests' pointer helper (pointer.sh) on an X server of its own: a pointer it
# places stands where it was sent, and one it cannot place (a pixel off the
# screen, or a place the script's own check does not confirm) fails with that
# cause and clicks nothing.
#
# Usage: pointer_test.sh

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "" "$@"
require_tools "xvfb and xdotool" Xvfb xdotool

tmp=$(mktemp -d /tmp/tochka-pointer.XXXXXX)
# No program: x_session.sh's X server and the pointer helper alone.
program=/bin/false
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
start_x_server

step="placing the pointer on (100, 200)"
place_pointer 100 200
[[ $(pointer_location) == "100 200" ]] || fail "the pointer stands at ($(pointer_location))"

# expect_refused WHAT X Y CAUSE: a click on (X, Y) ends with a failure whose
# message names CAUSE.
expect_refused() {
  local what=$1 x=$2 y=$3 cause=$4 status=0
  step="placing the pointer $what"
  xdotool mousemove 500 500
  (click_screen "$x" "$y") 2>"$tmp/refusal" || status=$?
  ((status != 0)) || fail "the click went ahead"
  grep -q -- "$cause" "$tmp/refusal" || fail "the message does not say \"$cause\": $(cat "$tmp/refusal")"
}
expect_refused "off the screen" 5000 100 "could not be brought to (5000, 100): it stands at (1023, 100)"
never_there() { return 1; }
pointer_check=never_there
expect_refused "where the script's check does not find it" 300 300 \
  "stands at (300, 300) on the X server, but not there for the program"
pointer_check=""

((failures == 0)) || exit 1
echo "The pointer helper placed the pointer, and refused what it could not place"
