#!/usr/bin/env bash
# The program as a user meets it: the real window in an X server of its own
# (Xvfb), on Qt's xcb platform, driven from outside with mouse clicks and typing
# by xdotool. The verdict is read back the way a user would take it, by selecting
# the result field and copying it to the clipboard; the picture is read from
# screenshots of the screen.
#
# Usage: e2e_test.sh PATH/TO/tochka
# With E2E_SHOT_DIR set, the screenshots of the main moments are saved there.

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1

require_tools "xvfb, xdotool, xclip, x11-utils and imagemagick" \
  Xvfb xdotool xclip xwininfo import convert timeout
require_program "$program"

# Controls as "left top width height" in the window's client area.
readonly edt_M="536 68 89 21"
readonly edt_R="536 100 89 21"
readonly edt_X="520 192 89 21"
readonly edt_Y="520 232 89 21"
readonly edt_Rez="464 372 97 21"
readonly bt_poisk="416 288 137 33"
readonly bt_clr="560 288 73 33"
readonly osh="16 176 383 32"
# Inside the dashed frame: where the plot draws its axes and regions.
readonly plot_inside="9 9 398 398"

readonly background="240,240,240" red="255,0,0" black="0,0,0" white="255,255,255"
readonly verdict_inside="Принадлежит" verdict_outside="Не принадлежит"

# How long a copied field may take to reach the clipboard. An empty field copies
# nothing, so it is taken as empty only after this whole wait, the same for
# every field: a verdict copied late on a loaded machine must not pass as none.
readonly field_settle_ms=5000

# A text no field of the program ever holds; it stays in the clipboard when the
# copied field was empty, because copying an empty selection changes nothing.
readonly clipboard_marker="e2e clipboard marker"

tmp=$(mktemp -d /tmp/tochka-e2e.XXXXXX)
# The X server, the program on it, failures and waiting (x_session.sh); the
# xclip processes that hold the marker join extra_pids, ended and reaped at exit.
source "$(dirname "$0")/x_session.sh"

# --- The X server and the program ---------------------------------------------

# The window's client area at its size; ctest runs every test with
# QT_QPA_PLATFORM=offscreen, which start_program leaves out for the real window.
start_program_at_size() {
  start_program
  [[ $win_width == "$client_width" && $win_height == "$client_height" ]] ||
    fatal "the window's client area is ${win_width}x$win_height, expected ${client_width}x$client_height"
}

# --- Reading the screen -------------------------------------------------------

# shot NAME: the whole client area now, as $tmp/NAME.png (x_session.sh's shot
# takes any rectangle of it).
shot() { x_session_shot "$1" "0 0 $client_width $client_height"; }

keep_shot() {
  if [[ -n ${E2E_SHOT_DIR:-} ]]; then
    mkdir -p "$E2E_SHOT_DIR"
    cp "$tmp/$1.png" "$E2E_SHOT_DIR/$1.png"
  fi
}

# pixels NAME X,Y...: the colours of pixels of a shot, a line "X,Y r,g,b" each,
# all read by one run of convert.
pixels() {
  local name=$1 point format=""
  shift
  for point in "$@"; do
    local p="p{$point}"
    format+="$point %[fx:int(255*$p.r+0.5)],%[fx:int(255*$p.g+0.5)],%[fx:int(255*$p.b+0.5)]\n"
  done
  convert "$tmp/$name.png" -alpha off -format "$format" info:
}

# pixel NAME X,Y: the colour of one pixel as "r,g,b".
pixel() {
  local colour
  colour=$(pixels "$1" "$2")
  echo "${colour#* }"
}

# count NAME KIND "LEFT TOP WIDTH HEIGHT": how many pixels of the rectangle are of
# KIND: dark (every channel below 40 %, as text, ticks and outlines are), white
# or red (those two exactly).
count() {
  local -a select rect
  read -r -a rect <<<"$3"
  case $2 in
    dark) select=(-separate -evaluate-sequence Max -threshold 40% -negate) ;;
    white) select=(-fill black +opaque white) ;;
    red) select=(-fill black +opaque red -fill white -opaque red) ;;
  esac
  convert "$tmp/$1.png" -alpha off -crop "${rect[2]}x${rect[3]}+${rect[0]}+${rect[1]}" +repage \
    "${select[@]}" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The inside of a control, without its border.
inside_of() {
  local -a r
  read -r -a r <<<"$1"
  echo "$((r[0] + 3)) $((r[1] + 3)) $((r[2] - 6)) $((r[3] - 6))"
}

pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }
caption_shown() { (($(count "$1" dark "$osh") > 200)); }
caption_hidden() { (($(count "$1" dark "$osh") == 0)); }
plot_has_no_white() { (($(count "$1" white "$plot_inside") == 0)); }

# wait_for_shot NAME MILLISECONDS CONDITION [ARGUMENT...]: takes shots until
# CONDITION NAME ARGUMENT... holds.
wait_for_shot() {
  local name=$1 milliseconds=$2
  shift 2
  shot_and_test() {
    local condition=$1
    shift
    program_alive
    shot "$name"
    "$condition" "$name" "$@"
  }
  wait_until "$milliseconds" shot_and_test "$@"
}

# --- Acting like a user -------------------------------------------------------

type_into() {
  click_control "$1"
  [[ -z $2 ]] || xdotool type -- "$2"
}

clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
# Compared byte for byte: the clipboard may hold a NUL, which bash cannot keep in
# a variable.
clipboard_is() { clipboard | cmp -s - <(printf '%s' "$1"); }
clipboard_changed() { ! clipboard_is "$clipboard_marker"; }

# read_field CONTROL MILLISECONDS: copies a field as a user copies it, into
# field_text. The copy is waited for up to MILLISECONDS; when the field is empty
# the marker stays in the clipboard and field_text is empty.
read_field() {
  # xclip serves the marker in the background until the program takes the
  # clipboard over. It runs in the foreground mode (-quiet) so that it stays this
  # script's child and is reaped, and its output must not hold ctest's pipe open.
  xclip -quiet -selection clipboard -i "$tmp/marker" >/dev/null 2>&1 &
  extra_pids+=("$!")
  wait_until 3000 clipboard_is "$clipboard_marker" || fatal "could not put a marker in the clipboard"
  click_control "$1"
  xdotool key ctrl+a ctrl+c
  field_text=""
  if wait_until "$2" clipboard_changed; then
    # Without its NULs, which check_paste compares apart.
    field_text=$(clipboard | tr -d '\0')
  fi
}

# --- Checks ----------------------------------------------------------------------

# expect_pixels NAME WHAT COLOUR X,Y...: each of the pixels has the colour.
expect_pixels() {
  local name=$1 what=$2 colour=$3 point got
  shift 3
  while read -r point got; do
    [[ $got == "$colour" ]] || fail "$name: $what: pixel ($point) is $got, expected $colour"
  done < <(pixels "$name" "$@")
}

expect_pixel_not() {  # expect_pixel_not NAME WHAT X,Y COLOUR
  local got
  got=$(pixel "$1" "$3")
  [[ $got != "$4" ]] || fail "$1: $2: pixel ($3) is $got, expected any other colour"
}

# Red axes through the plot origin (208,208), the dashed black frame, and the
# background colour off the axes.
expect_bare_plot() {
  local name=$1
  expect_pixels "$name" "the red axes" "$red" 100,208 300,208 208,100 208,300 208,190
  expect_pixels "$name" "the corners of the dashed frame" "$black" 8,8 407,407
  expect_pixels "$name" "the empty plot" "$background" 50,50 150,190 258,158 180,240 300,300
  local whites
  whites=$(count "$name" white "$plot_inside")
  ((whites == 0)) || fail "$name: the empty plot has $whites white pixels, expected none"
}

expect_caption_hidden() {
  local dark
  dark=$(count "$1" dark "$osh")
  ((dark == 0)) || fail "$1: the error caption's rectangle has $dark dark pixels, expected none"
}

expect_caption_shown() {
  local dark
  dark=$(count "$1" dark "$osh")
  ((dark > 200)) ||
    fail "$1: the error caption's rectangle has $dark dark pixels, expected the caption's text"
}

expect_search_button() {  # expect_search_button NAME enabled|greyed
  local dark
  dark=$(count "$1" dark "$(inside_of "$bt_poisk")")
  case $2 in
    enabled) ((dark > 0)) || fail "$1: the search button's caption is grey, expected it enabled" ;;
    greyed) ((dark == 0)) || fail "$1: the search button's caption is dark, expected it greyed" ;;
  esac
}

# expect_no_text NAME CONTROL-NAME...: the fields show no text on the shot.
expect_no_text() {
  local name=$1 field dark
  shift
  for field in "$@"; do
    dark=$(count "$name" dark "$(inside_of "${!field}")")
    ((dark == 0)) || fail "$name: $field shows $dark dark pixels, expected it empty"
  done
}

# The result field, copied: nothing must come out of it.
expect_empty_result() {
  local text
  read_field "$edt_Rez" "$field_settle_ms"
  text=$field_text
  [[ -z $text ]] || fail "$1: the result field holds \"$text\", expected it empty"
}

expect_cleared() {  # after the clear button
  local name=$1
  expect_bare_plot "$name"
  expect_caption_hidden "$name"
  expect_no_text "$name" edt_M edt_R edt_X edt_Y edt_Rez
  expect_search_button "$name" enabled
  expect_empty_result "$name"
}

clear_form() {
  local name=$1
  step="the clear button after $step"
  click_control "$bt_clr"
  # The clear button restores the bare plot: the axis under the caption is red
  # again and no white shading is left.
  bare() { pixel_is "$1" 208,190 "$red" && plot_has_no_white "$1"; }
  wait_for_shot "$name" 5000 bare || fail "$name: the plot was not restored within 5 s"
  expect_cleared "$name"
}

# --- The scenario -------------------------------------------------------------

check_start() {
  step="the window as it opens"
  wait_for_shot start 5000 pixel_is 100,208 "$red" || fatal "the window showed no red axis within 5 s"
  keep_shot start
  expect_bare_plot start
  expect_caption_hidden start
  # The point's X field holds the focus and its blinking caret, so only the
  # others are looked at here; the clear button's checks cover it.
  expect_no_text start edt_M edt_R edt_Y edt_Rez
  expect_search_button start enabled
  expect_empty_result start
}

# Invalid input: the caption shows over the plot, the search button greys, no
# region is drawn and no verdict given. Cases: name|M|R|X|Y.
invalid_cases=(
  "invalid-fraction|1.5|5|-2|3"
  "invalid-empty||||"
)

check_invalid() {
  local name m r x y
  IFS='|' read -r name m r x y <<<"$1"
  step="invalid input M='$m' R='$r' X='$x' Y='$y'"
  type_into "$edt_M" "$m"
  type_into "$edt_R" "$r"
  type_into "$edt_X" "$x"
  type_into "$edt_Y" "$y"
  click_control "$bt_poisk"
  wait_for_shot "$name" 5000 caption_shown ||
    fail "the error caption did not show within 5 s"
  keep_shot "$name"
  expect_caption_shown "$name"
  expect_pixel_not "$name" "the caption covers the vertical axis" 208,190 "$red"
  expect_pixels "$name" "the vertical axis above the caption" "$red" 208,100
  local whites
  whites=$(count "$name" white "$plot_inside")
  ((whites == 0)) || fail "$name: $whites white pixels on the plot after invalid input, expected none"
  expect_search_button "$name" greyed
  expect_no_text "$name" edt_Rez
  expect_empty_result "$name"
}

# The outcome gone once a text changed: the bare plot, no caption, the search
# button enabled and the result field empty; the other fields keep their texts.
expect_outcome_gone() {
  local name=$1
  expect_bare_plot "$name"
  expect_caption_hidden "$name"
  expect_search_button "$name" enabled
  expect_no_text "$name" edt_Rez
}
outcome_gone() { caption_hidden "$1" && pixel_is "$1" 208,190 "$red" && plot_has_no_white "$1"; }

# search_with_enter CONTROL NAME VERDICT: Enter in the field searches; the region
# is shaded and the result field holds the verdict.
search_with_enter() {
  click_control "$1"
  xdotool key Return
  wait_for_shot "$2" 5000 pixel_is 150,190 "$white" ||
    fail "$2: Enter in the field drew no region within 5 s"
  expect_search_button "$2" greyed
  read_field "$edt_Rez" "$field_settle_ms"
  [[ $field_text == "$3" ]] || fail "$2: the result field holds \"$field_text\", expected \"$3\""
}

# The reason's box, while it is open: its id in box_id and its frame on the
# screen as "left top width height" in box_rect.
reason_box_open() {
  box_id=$(xdotool search --onlyvisible --name '^Почему\?$' 2>/dev/null | head -n 1) || true
  [[ -n $box_id ]] || return 1
  local info
  info=$(xwininfo -id "$box_id")
  box_rect="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") \
$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") $(sed -n 's/^ *Width: *//p' <<<"$info") \
$(sed -n 's/^ *Height: *//p' <<<"$info")"
}
reason_box_closed() { ! reason_box_open; }

# F1 on the window after a refusal opens the reason's box, which covers no pixel
# of the plot field, and Esc closes it.
check_refusal_reason_key() {
  local name=$1
  step="F1 after the refusal of $name"
  xdotool key F1
  wait_until 5000 reason_box_open || { fail "$name: F1 opened no box within 5 s"; return; }
  local -a r
  read -r -a r <<<"$box_rect"
  local plot_left=$((win_x + 8)) plot_top=$((win_y + 8)) plot_right=$((win_x + 408)) plot_bottom=$((win_y + 408))
  if ((r[0] < plot_right && r[0] + r[2] > plot_left && r[1] < plot_bottom && r[1] + r[3] > plot_top)); then
    fail "$name: the reason's box ($box_rect) covers the plot field"
  fi
  xdotool key Escape
  wait_until 5000 reason_box_closed || fail "$name: Esc left the reason's box open"
}

# After the refusal of M = 1.5: the greyed button does nothing while the texts
# are unchanged; M alone mended ends the refusal, and Enter searches it, with no
# clear and nothing else typed again.
check_refusal_mended() {
  local name=refusal-mended
  step="the greyed search button clicked with the refused texts unchanged"
  click_control "$bt_poisk"
  shot "$name-greyed"
  expect_caption_shown "$name-greyed"
  local whites
  whites=$(count "$name-greyed" white "$plot_inside")
  ((whites == 0)) || fail "$name: the greyed search button drew a region ($whites white pixels)"
  check_refusal_reason_key invalid-fraction
  step="M mended to '20' after the refusal"
  click_control "$edt_M"
  xdotool key ctrl+a
  xdotool type -- 20
  wait_for_shot "$name" 5000 outcome_gone || fail "$name: the refusal stayed after M changed"
  keep_shot "$name"
  expect_outcome_gone "$name"
  search_with_enter "$edt_M" "$name-searched" "$verdict_inside"
}

# After an answer, each field changed in turn ends it, the others keeping
# their texts; the change undone, Enter answers again.
check_each_field_ends_the_answer() {
  local field name
  for field in edt_M edt_R edt_X edt_Y; do
    name="changed-$field"
    step="$field changed after the answer"
    click_control "${!field}"
    xdotool key End
    xdotool type -- 7
    wait_for_shot "$name" 5000 outcome_gone || fail "$name: the answer stayed after $field changed"
    expect_outcome_gone "$name"
    click_control "${!field}"
    xdotool key End BackSpace
    search_with_enter "${!field}" "$name-searched" "$verdict_inside"
  done
}

# Valid queries, each after the clear button: the verdict, and the region shaded
# white. Cases: name|M|R|X|Y|verdict|
#   a pixel in each piece of the region (the upper-left quarter disc, the
#   upper-right quarter ring, the lower-left triangle), which must be white|
#   pixels that stay background: inside the small quarter circle, and in the
#   lower-right quadrant|
#   black pixels of the ticks (unit and size ticks where no label covers them)
#   and, for a point off the axes, the top and left of its marker.
valid_cases=(
  "valid-typical|20|5|-2|3|$verdict_inside|150,190 258,158 180,240|235,180 300,300|\
228,207 207,188 308,207 207,108 168,146 166,148"
  "valid-outside|10|20|5|-5|$verdict_outside|100,150 314,102 150,300|250,170 330,330|\
218,207 207,198 258,256 256,258"
  "valid-origin|20|5|0|0|$verdict_inside|150,190 258,158 180,240|235,180 300,300|\
207,188 308,207 207,108"
)

check_valid() {
  local name m r x y verdict whites backgrounds blacks
  IFS='|' read -r name m r x y verdict whites backgrounds blacks <<<"$1"
  step="valid input M=$m R=$r X=$x Y=$y"
  type_into "$edt_M" "$m"
  type_into "$edt_R" "$r"
  type_into "$edt_X" "$x"
  type_into "$edt_Y" "$y"
  click_control "$bt_poisk"

  local -a shaded unshaded outlined
  read -r -a shaded <<<"$whites"
  read -r -a unshaded <<<"$backgrounds"
  read -r -a outlined <<<"$blacks"
  wait_for_shot "$name" 5000 pixel_is "${shaded[0]}" "$white" ||
    fail "$name: the region was not shaded within 5 s"
  keep_shot "$name"
  expect_pixels "$name" "the shaded region" "$white" "${shaded[@]}"
  expect_pixels "$name" "outside the region" "$background" "${unshaded[@]}"
  expect_pixels "$name" "the ticks and the marker" "$black" "${outlined[@]}"
  expect_search_button "$name" greyed
  # Read last, so that the shot shows the verdict as the search left it.
  read_field "$edt_Rez" "$field_settle_ms"
  [[ $field_text == "$verdict" ]] ||
    fail "$name: the result field holds \"$field_text\", expected \"$verdict\""
  [[ $name != valid-typical ]] || check_each_field_ends_the_answer
  clear_form "$name-cleared"
}

# Texts pasted through the real X clipboard into the X field, beside typed M, R and
# Y: the field must receive the clipboard's bytes exactly, so the rule sees
# them as they are. Cases: name|the bytes, as a printf format|verdict ("" when the
# input must be rejected).
paste_cases=(
  "paste-plain|5|$verdict_outside"
  "paste-byte-order-mark|\\xef\\xbb\\xbf5|"
  "paste-trailing-nul|5\\0|"
  "paste-newline|5\\n7|"
)

clipboard_holds() { timeout 2 xclip -o -selection clipboard 2>/dev/null | cmp -s - "$1"; }

# put_in_clipboard FILE: xclip serves the file's bytes until another owner comes.
put_in_clipboard() {
  xclip -quiet -selection clipboard -i "$1" >/dev/null 2>&1 &
  extra_pids+=("$!")
  wait_until 3000 clipboard_holds "$1" || fatal "could not put $1 in the clipboard"
}

check_paste() {
  local name format verdict
  IFS='|' read -r name format verdict <<<"$1"
  step="X pasted from the clipboard as '$format', M=20 R=5 Y=3"
  # shellcheck disable=SC2059
  printf "$format" >"$tmp/$name.bytes"
  type_into "$edt_M" 20
  type_into "$edt_R" 5
  type_into "$edt_Y" 3
  put_in_clipboard "$tmp/$name.bytes"
  click_control "$edt_X"
  xdotool key ctrl+v
  click_control "$bt_poisk"
  if [[ -z $verdict ]]; then
    wait_for_shot "$name" 5000 caption_shown || fail "$name: the input was not rejected within 5 s"
    expect_empty_result "$name"
  else
    read_field "$edt_Rez" "$field_settle_ms"
    [[ $field_text == "$verdict" ]] ||
      fail "$name: the result field holds \"$field_text\", expected \"$verdict\""
  fi
  # The field holds the pasted bytes, no more and no fewer: copied back out, they
  # are the same.
  read_field "$edt_X" "$field_settle_ms"
  timeout 2 xclip -o -selection clipboard >"$tmp/$name.field" 2>/dev/null || true
  cmp -s "$tmp/$name.bytes" "$tmp/$name.field" ||
    fail "$name: the X field holds $(od -An -c "$tmp/$name.field"), expected $(od -An -c "$tmp/$name.bytes")"
  clear_form "$name-cleared"
}

printf '%s' "$clipboard_marker" >"$tmp/marker"
start_x_server
start_program_at_size
check_start
for case in "${invalid_cases[@]}"; do
  check_invalid "$case"
  [[ $case != "${invalid_cases[0]}" ]] || check_refusal_mended
  clear_form "${case%%|*}-cleared"
done
for case in "${valid_cases[@]}"; do
  check_valid "$case"
done
for case in "${paste_cases[@]}"; do
  check_paste "$case"
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The window passed every check"
