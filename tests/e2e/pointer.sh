# shellcheck shell=bash disable=SC2154 # reads the sourcing script's variables
# One way for the end-to-end scripts to point and click, on X and on a
# compositor nested in it. A pointer is never assumed to be where it was sent:
# a nested weston takes the X pointer's moves relative to where its own cursor
# stands, so a click sent blind can land anywhere. The pointer is first brought
# to the screen's top-left corner, where the X server and the compositor agree
# (the corner stops both), then to its target; each time the X server is asked
# where its pointer stands, and a script may add a check of its own of where
# the pointer landed (for weston: what the program was told, see
# wayland_window_states_test.sh). A pointer that cannot be placed ends the test with
# that cause, and nothing is clicked.
#
# Needs fatal and wait_until (session.sh). Provides: place_pointer X Y and
# click_screen X Y [BUTTON], on screen pixels. `pointer_check`, when a script
# sets it, names a command that must succeed with the target's X Y, within 5 s,
# before the pointer counts as placed.

pointer_check=""

# "X Y" of the X server's pointer.
pointer_location() {
  local line x="" y=""
  while IFS= read -r line; do
    case $line in
      X=*) x=${line#X=} ;;
      Y=*) y=${line#Y=} ;;
    esac
  done < <(xdotool getmouselocation --shell 2>/dev/null)
  echo "$x $y"
}

pointer_stands_at() { [[ $(pointer_location) == "$1 $2" ]]; }

# move_and_confirm X Y: the X pointer is sent to (X, Y) and found there.
move_and_confirm() {
  xdotool mousemove "$1" "$2"
  wait_until 3000 pointer_stands_at "$1" "$2" && return
  local at
  at=$(pointer_location)
  fatal "the pointer could not be brought to ($1, $2): it stands at (${at/ /, })"
}

place_pointer() {
  move_and_confirm 0 0
  move_and_confirm "$1" "$2"
  if [[ -n $pointer_check ]]; then
    wait_until 5000 "$pointer_check" "$1" "$2" ||
      fatal "the pointer stands at ($1, $2) on the X server, but not there for the program: $pointer_check"
  fi
}

click_screen() {
  place_pointer "$1" "$2"
  xdotool click "${3:-1}"
}
