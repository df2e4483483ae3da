#!/usr/bin/env bash
# Pasting cannot hurt: the real program in an X server of its own, pasting from
# clipboard owners that misbehave on purpose (x_peer.py: one that never answers,
# one that stalls an incremental transfer, ones that offer 100 MiB) and from
# xclip, by every way text comes in: Ctrl+V, Shift+Insert, the middle click, the
# context menu, and a drop. Each case checks that the window kept answering (no
# _NET_WM_PING round trip as long as the owner is given to answer, which a window
# waiting for the owner would take), that the paste was refused with the right
# tooltip or taken exactly, that the field holds what it should, and what the
# paste cost in memory. The longest ping of each case is printed, as a figure.
#
# Usage: paste_test.sh PATH/TO/tochka
# With PASTE_MEASURES set to a file, each case's longest ping and memory growth
# are written there.

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
require_tools "xvfb, xdotool, xclip and x11-utils" Xvfb xdotool xclip xwininfo timeout
require_program "$program"
require_python_module Xlib python3-xlib
peer="$(dirname "$0")/x_peer.py"
readonly peer

tmp=$(mktemp -d /tmp/tochka-paste-e2e.XXXXXX)
source "$(dirname "$0")/x_session.sh"

# Controls as "left top width height" in the client area.
readonly edt_M="536 68 89 21" edt_X="520 192 89 21" bt_clr="560 288 73 33"
readonly mib=$((1024 * 1024))
# What the window may take to answer a ping, and what a paste may cost. The
# ping's bound catches a window that waits for the clipboard's owner, which
# would leave it silent for the owner's whole 2 s; a busy machine may delay a
# window that does not wait by far more than a single frame, so the bound lies
# well above that.
readonly ping_bound_ms=1500 peak_bound_kib=$((64 * 1024)) held_bound_kib=$((16 * 1024))

clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }

# field_bytes CONTROL FILE: the field's text, copied out as a user copies it.
field_bytes() {
  click_control "$1"
  xclip -quiet -selection clipboard -i "$tmp/marker" >/dev/null 2>&1 &
  extra_pids+=("$!")
  marker_there() { [[ $(clipboard) == 'copy marker' ]]; }
  marker_gone() { ! marker_there; }
  wait_until 3000 marker_there || fatal "could not put a marker in the clipboard"
  xdotool key ctrl+a ctrl+c
  if wait_until 3000 marker_gone; then
    clipboard >"$2"
  else
    : >"$2"  # an empty field copies nothing
  fi
}

# set_field CONTROL TEXT: the field holds TEXT, typed, and the cursor is at its end.
set_field() {
  click_control "$1"
  xdotool key ctrl+a BackSpace
  [[ -z $2 ]] || xdotool type -- "$2"
}

memory() {  # memory FIELD: VmHWM or VmRSS of the program, in KiB
  local value
  value=$(awk -v field="$1:" '$1 == field {print $2}' "/proc/$program_pid/status")
  [[ -n $value ]] || fatal "no $1 in /proc/$program_pid/status"
  echo "$value"
}

# The program's peak memory from now on: its high-water mark is brought down to
# what it holds now, so that a case's peak is its own and not one from before.
peak_from_now() {
  echo 5 >"/proc/$program_pid/clear_refs" || fatal "cannot reset the program's peak memory"
  memory VmHWM
}

# "WIDTH HEIGHT" of each visible window of the program but the main one: a
# tooltip is low, a menu is not. A tooltip's width tells the two refusals apart
# (their texts differ in length).
visible_popups() {
  local id
  for id in $(xdotool search --onlyvisible --class '^tochka$' 2>/dev/null); do
    [[ $id != "$window" ]] || continue
    xwininfo -id "$id" 2>/dev/null | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}'
  done
}
tooltip_width() { visible_popups | awk '$2 < 40 {print $1; exit}'; }
tooltip_shown() { [[ -n $(tooltip_width) ]]; }
tooltip_hidden() { [[ -z $(tooltip_width) ]]; }
menu_shown() { visible_popups | awk '$2 >= 40 {found = 1} END {exit !found}'; }
menu_closed() { ! menu_shown; }

declare -A tooltip_widths=()

# Runs in the background: the longest time the window took to answer a ping
# while it runs, into $tmp/ping.
start_ping() {
  /usr/bin/python3 "$peer" ping "$window" "$1" >"$tmp/ping" 2>"$tmp/ping.err" &
  ping_pid=$!
}
check_ping() {
  wait "$ping_pid" || fail "the ping probe failed: $(cat "$tmp/ping.err")"
  longest_ping=$(cat "$tmp/ping")
  ((longest_ping < ping_bound_ms)) ||
    fail "the window took $longest_ping ms to answer a ping, expected under $ping_bound_ms ms"
}

owner_pid=""
stop_owner() {
  if [[ -n $owner_pid ]]; then
    kill "$owner_pid" 2>/dev/null || true
    wait "$owner_pid" 2>/dev/null || true
    owner_pid=""
  fi
}
# start_owner x_peer ARGS... | xclip SELECTION FILE: a clipboard owner, waited for.
start_owner() {
  local kind=$1
  shift
  if [[ $kind == x_peer ]]; then
    /usr/bin/python3 "$peer" own "$@" >"$tmp/owner.out" 2>"$tmp/owner.err" &
    owner_pid=$!
    owned() { grep -qx owned "$tmp/owner.out"; }
    wait_until 20000 owned || fatal "x_peer could not own the selection: $(cat "$tmp/owner.err")"
  else
    xclip -quiet -selection "$1" -i "$2" >/dev/null 2>&1 &
    owner_pid=$!
    serving() { timeout 20 xclip -o -selection "$1" 2>/dev/null | cmp -s - "$2"; }
    wait_until 20000 serving "$1" "$2" || fatal "xclip did not serve $2"
  fi
  extra_pids+=("$owner_pid")
}

# paste ACTION CONTROL: pastes into the field the way ACTION says.
paste() {
  case $1 in
    ctrl+v | shift+Insert)
      click_control "$2"
      xdotool key End "$1"
      ;;
    middle) click_control "$2" 2 ;;
    menu)
      click_control "$2" 3
      wait_until 2000 menu_shown || fail "the context menu did not open within 2 s"
      # «В&ставить»: its mnemonic, the Cyrillic letter es, once the menu has
      # taken the keyboard. xdotool types a letter the keyboard map lacks by
      # mapping it to a spare key first, and a client still reading the old map
      # takes the first press for nothing; so the letter goes again until the
      # menu closes.
      for _ in 1 2 3 4 5 6; do
        sleep 0.3
        xdotool type с
        wait_until 2000 menu_closed && break
      done
      ;;
  esac
}

report() {  # report NAME: the case's figures, for the table in bench/README.md
  local line="$1: longest ping $longest_ping ms, peak +$((hwm_after - hwm_before)) KiB"
  [[ -z ${2:-} ]] || line+=", held after the clear $2 KiB"
  echo "$line"
  [[ -z ${PASTE_MEASURES:-} ]] || echo "$line" >>"$PASTE_MEASURES"
}

# refused_case NAME TOOLTIP ACTION CONTROL OWNER...: with the owner serving, a
# paste into the field holding "7" is refused with the tooltip (silent, limit,
# or units for text not in bytes), the window answering all along; the field
# still holds "7", and the memory is checked.
refused_case() {
  local name=$1 tooltip=$2 action=$3 control=$4
  shift 4
  step=$name
  set_field "$control" 7
  # Leaves the field, so that no tooltip is left from before.
  place_pointer 0 0
  wait_until 15000 tooltip_hidden || fail "a tooltip from before stays shown"
  start_owner "$@"
  hwm_before=$(peak_from_now)
  local rss_before
  rss_before=$(memory VmRSS)
  start_ping 4
  paste "$action" "$control"
  wait_until 4000 tooltip_shown || fail "no tooltip within 4 s"
  local width
  width=$(tooltip_width)
  tooltip_widths[$tooltip]+=" $width"
  check_ping
  hwm_after=$(memory VmHWM)
  (((hwm_after - hwm_before) < peak_bound_kib)) ||
    fail "the peak memory grew by $(((hwm_after - hwm_before) / 1024)) MiB"
  stop_owner
  xdotool key Escape
  field_bytes "$control" "$tmp/field"
  [[ $(cat "$tmp/field") == 7 ]] || fail "the field holds \"$(head -c 40 "$tmp/field")\", expected 7"
  click_control "$bt_clr"
  sleep 0.3
  local held=$(($(memory VmRSS) - rss_before))
  ((held < held_bound_kib)) || fail "after the clear $((held / 1024)) MiB more are held"
  report "$name" "$held"
}

# taken_case NAME ACTION CONTROL FILE OWNER...: the paste into the empty field
# puts FILE's bytes there exactly.
taken_case() {
  local name=$1 action=$2 control=$3 expected=$4
  shift 4
  step=$name
  set_field "$control" ""
  start_owner "$@"
  start_ping 3
  paste "$action" "$control"
  check_ping
  # The text arrives from the event loop; a busy machine may take a moment.
  field_holds() {
    field_bytes "$control" "$tmp/field"
    cmp -s "$tmp/field" "$expected"
  }
  wait_until 5000 field_holds ||
    fail "the field holds $(head -c 40 "$tmp/field" | od -An -c | head -n 2), expected $(head -c 40 "$expected" | od -An -c | head -n 2)"
  stop_owner
  click_control "$bt_clr"
}

# drop_case NAME FILE: dragging FILE's bytes onto the field holding "7": the
# field takes no drop, asks the source for nothing and stays as it was.
drop_case() {
  local name=$1 file=$2
  step=$name
  set_field "$edt_M" 7
  hwm_before=$(peak_from_now)
  start_ping 3
  # shellcheck disable=SC2046
  timeout 30 /usr/bin/python3 "$peer" drag "$window" $(centre_of "$edt_M") "$file" \
    >"$tmp/drag.out" 2>"$tmp/drag.err" || fail "the drag failed: $(cat "$tmp/drag.err")"
  check_ping
  hwm_after=$(memory VmHWM)
  grep -qx refused "$tmp/drag.out" || fail "the field took the drop"
  grep -qx "requested 0" "$tmp/drag.out" || fail "the window asked for the dropped text"
  field_bytes "$edt_M" "$tmp/field"
  [[ $(cat "$tmp/field") == 7 ]] || fail "the field holds \"$(head -c 40 "$tmp/field")\", expected 7"
  click_control "$bt_clr"
  report "$name"
}

printf 'copy marker' >"$tmp/marker"
printf '\xef\xbb\xbf20' >"$tmp/bom20"
printf '12' >"$tmp/twelve"
printf '\xc3\xa95' >"$tmp/latin1"
head -c $((100 * mib)) /dev/zero | tr '\0' 5 >"$tmp/100mib"
printf '5%.0s' $(seq 9000) >"$tmp/9000"

start_x_server
start_program

# A hung program holding the clipboard or the selection: every way in gives up
# after about 2 s, and the window answers throughout.
refused_case "silent owner, Ctrl+V" silent ctrl+v "$edt_X" x_peer CLIPBOARD silent
refused_case "silent owner, Shift+Insert" silent shift+Insert "$edt_X" x_peer CLIPBOARD silent
refused_case "silent owner, middle click" silent middle "$edt_X" x_peer PRIMARY silent
refused_case "silent owner, context menu paste" silent menu "$edt_X" x_peer CLIPBOARD silent

step="silent owner, opening the context menu"
start_owner x_peer CLIPBOARD silent
start_ping 2
click_control "$edt_X" 3
wait_until 2000 menu_shown || fail "the context menu did not open within 2 s"
check_ping
xdotool key Escape
stop_owner

# Incremental transfers that stall: at the start, and after a first part.
refused_case "stalled incremental transfer" silent ctrl+v "$edt_X" x_peer CLIPBOARD stall 0 0
refused_case "incremental transfer stalled after 4 KiB" silent ctrl+v "$edt_X" \
  x_peer CLIPBOARD stall 4096 0

# Too much: refused as soon as it is announced or has come in.
refused_case "100 MiB by xclip" limit ctrl+v "$edt_X" xclip clipboard "$tmp/100mib"
refused_case "100 MiB incremental" limit ctrl+v "$edt_X" x_peer CLIPBOARD incr $((100 * mib))
refused_case "100 MiB incremental, announced as 0" limit ctrl+v "$edt_X" \
  x_peer CLIPBOARD incr $((100 * mib)) 0
refused_case "100 MiB incremental by the middle click" limit middle "$edt_X" \
  x_peer PRIMARY incr $((100 * mib))

# Taken exactly, by every way in.
taken_case "a byte-order mark and 20 by the context menu" menu "$edt_M" "$tmp/bom20" \
  xclip clipboard "$tmp/bom20"
taken_case "a byte-order mark and 20 by Ctrl+V" ctrl+v "$edt_M" "$tmp/bom20" \
  xclip clipboard "$tmp/bom20"
taken_case "a byte-order mark and 20 by the middle click" middle "$edt_M" "$tmp/bom20" \
  xclip primary "$tmp/bom20"
X_PEER_PART=4096 taken_case "9000 digits in parts of 4 KiB" ctrl+v "$edt_M" "$tmp/9000" \
  x_peer CLIPBOARD incr 9000
# An owner with Latin-1 text only: é and 5, exact, in UTF-8 in the field.
taken_case "Latin-1 text by Ctrl+V" ctrl+v "$edt_X" "$tmp/latin1" x_peer CLIPBOARD latin1 2

# An incomplete UTF-8 sequence at the end is malformed like any other bytes: the
# field holds "5" and U+FFFD (EF BF BD), never "5" alone, which would pass for a
# number. Each way in, each incomplete ending.
printf '5\xef\xbf\xbd\xef\xbf\xbd' >"$tmp/5-half-euro"
printf '5\xef\xbf\xbd' >"$tmp/5-one-bad"
printf '5\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd' >"$tmp/5-three-bad"
taken_case "5 and half a euro sign by Ctrl+V" ctrl+v "$edt_X" "$tmp/5-half-euro" \
  x_peer CLIPBOARD bytes 35e282
taken_case "5 and the start of é by Shift+Insert" shift+Insert "$edt_X" "$tmp/5-one-bad" \
  x_peer CLIPBOARD bytes 35c3
taken_case "5 and three bytes of four by the middle click" middle "$edt_X" "$tmp/5-three-bad" \
  x_peer PRIMARY bytes 35f09f98
taken_case "5 and the first byte of four by the context menu" menu "$edt_X" "$tmp/5-one-bad" \
  x_peer CLIPBOARD bytes 35f0
X_PEER_PART=1 X_PEER_TAIL=e282 taken_case "5 and half a euro sign in parts" ctrl+v "$edt_X" \
  "$tmp/5-half-euro" x_peer CLIPBOARD incr 1

# Text in units of 16 or 32 bits is no text of X: refused, not taken as bytes
# ("5\0\0\0").
refused_case "\"5\" in units of 16 bits" units ctrl+v "$edt_X" x_peer CLIPBOARD wide16 1
refused_case "\"5\" in units of 32 bits by the middle click" units middle "$edt_X" \
  x_peer PRIMARY wide32 1

# Drops are not taken, and the dropped text is never read.
drop_case "a byte-order mark and 20 dropped" "$tmp/bom20"
drop_case "100 MiB dropped" "$tmp/100mib"

# The tooltips: each kind always the same, and the two kinds different.
step="the tooltips"
for kind in silent limit units; do
  read -r -a widths <<<"${tooltip_widths[$kind]:-}"
  ((${#widths[@]} > 0)) || fail "no $kind tooltip was seen"
  for width in "${widths[@]}"; do
    [[ $width == "${widths[0]}" ]] || fail "the $kind tooltips differ in width: ${widths[*]}"
  done
done
read -r silent_width _ <<<"${tooltip_widths[silent]:-0}"
read -r limit_width _ <<<"${tooltip_widths[limit]:-0}"
read -r units_width _ <<<"${tooltip_widths[units]:-0}"
((silent_width != limit_width)) || fail "the silent owner's tooltip is the limit's"
((units_width != limit_width && units_width != silent_width)) ||
  fail "the tooltip for units other than bytes is another refusal's"

# Started with -display naming the display while DISPLAY names another, the
# program pastes from the display its window is on.
step="-display with another DISPLAY"
stop_program
window_display=$DISPLAY
exec {other_fd}>"$tmp/other-display"
Xvfb -displayfd "$other_fd" -screen 0 640x480x24 -nolisten tcp -noreset >"$tmp/xvfb2.log" 2>&1 &
extra_pids+=("$!")
exec {other_fd}>&-
other_ready() { [[ $(wc -l <"$tmp/other-display") -ge 1 ]]; }
wait_until 10000 other_ready || fatal "the second Xvfb gave no display number"
other_display=":$(head -n 1 "$tmp/other-display")"
other_answers() { DISPLAY=$other_display xdotool getdisplaygeometry >/dev/null 2>&1; }
wait_until 10000 other_answers || fatal "the second Xvfb did not answer"
printf '9' >"$tmp/nine"
DISPLAY=$other_display xclip -quiet -selection clipboard -i "$tmp/nine" >/dev/null 2>&1 &
extra_pids+=("$!")
program_args=(-display "$window_display")
start_program DISPLAY="$other_display"
taken_case "-display: the window's own clipboard" ctrl+v "$edt_X" "$tmp/twelve" \
  xclip clipboard "$tmp/twelve"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every paste kept the window answering and took or refused the text as it should"
