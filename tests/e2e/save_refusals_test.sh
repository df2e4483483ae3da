#!/usr/bin/env bash
# What saving the drawing refuses, in the real program through its save dialog:
# a FIFO is refused before any question and stays a FIFO; a read-only file, a
# name longer than the file system takes and a file with another name (a hard
# link) are refused without a question and stay as they were; a full disk leaves nothing
# behind; a symbolic link's question comes up, and answered, writes the file the
# link leads to. Each refusal names its cause, read from the message box: its
# text can be selected and copied. The program runs as the user nobody, so that file
# permissions hold it back as they hold back a user, in a mount namespace of its
# own with a full 64 KiB tmpfs. Both need root, as CI runs.
#
# Usage: save_refusals_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
tochka=$1
require_tools "xvfb, xdotool, xclip, x11-utils and util-linux" \
  Xvfb xdotool xclip xwininfo setpriv unshare timeout
require_program "$tochka"

tmp=$(mktemp -d /tmp/tochka-save-e2e.XXXXXX)
# The program, as nobody, reaches its folder and its runtime folder only.
chmod 711 "$tmp"
# nobody runs a copy of the program: the checkout may lie in a folder that only
# its owner may enter, such as root's home.
built_program=$tochka
tochka="$tmp/program/bin/tochka"
mkdir -p "$tmp/program/bin"
cp "$built_program" "$tochka"
chmod -R a+rX "$tmp/program"
shared="$tmp/shared"
mkdir -m 777 "$shared"
mkdir -m 700 "$tmp/runtime"
chown nobody "$tmp/runtime"
mkdir -m 777 "$shared/full"
program=$(command -v unshare)
source "$(dirname "$0")/x_session.sh"
# The tmpfs is filled up before the program starts; the test sees the folder
# through the program's /proc/PID/root. unshare, sh and setpriv each run the
# next in the same process, so the program keeps the pid that was started.
# shellcheck disable=SC2016 # the inner shell expands its own arguments
program_args=(--mount --propagation private -- /bin/sh -c '
  mount -t tmpfs -o size=64k,mode=0777 tochka-full "$1" || exit 3
  head -c 1M /dev/zero >"$1/filler" 2>/dev/null
  exec setpriv --reuid=65534 --regid=65534 --clear-groups "$2"' sh "$shared/full" "$tochka")

clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [[ -n $(titled "$1") ]]; }
gone() { [[ -z $(titled "$1") ]]; }
focused() { [[ -n $(titled "$1") && $(xdotool getwindowfocus 2>/dev/null) == "$(titled "$1")" ]]; }

# save_to PATH: Ctrl+S, the path typed into the dialog, Enter.
save_to() {
  # Without a window manager nothing hands the X focus back to the window once
  # a dialog has closed; a click on its background does.
  click_at 412 200
  xdotool key ctrl+s
  wait_until 5000 shown "Сохранение рисунка" || fatal "no save dialog within 5 s"
  wait_until 5000 focused "Сохранение рисунка" || fatal "the save dialog took no keyboard"
  xdotool key ctrl+a
  xdotool type -- "$1"
  xdotool key Return
}

# expect_box TITLE: a message box so titled comes up and takes the keyboard.
expect_box() {
  wait_until 5000 focused "$1" || fail "no box \"$1\" took the keyboard within 5 s"
}

# expect_refusal TEXT: the refusal's box comes up, says TEXT among its words,
# and is closed; the save dialog then opens again and is cancelled.
expect_refusal() {
  expect_box "Рисунок не сохранён"
  printf '' | xclip -selection clipboard
  says_it() { [[ $(clipboard) == *"$1"* ]]; }
  # A click on the text, right of the icon, gives it the keyboard.
  local box info
  box=$(titled "Рисунок не сохранён")
  info=$(xwininfo -id "$box")
  click_screen $(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") + 100)) \
    $(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") + 20))
  xdotool key ctrl+a ctrl+c
  wait_until 3000 says_it "$1" || fail "the refusal does not say \"$1\"; it says: $(clipboard)"
  xdotool key Return
  # The dialog opens again, on the refused name, and is cancelled.
  wait_until 5000 focused "Сохранение рисунка" || fail "the save dialog did not open again"
  xdotool key Escape
  wait_until 5000 gone "Сохранение рисунка" || fail "the dialog opened again stayed"
}

start_x_server
start_program HOME="$shared"

step="saving onto a FIFO"
mkfifo -m 666 "$shared/pipe.png"
save_to "$shared/pipe.png"
wait_until 5000 gone "Сохранение рисунка" || fail "the dialog stayed, or a question was asked"
expect_refusal "это не обычный файл"
[[ -p $shared/pipe.png ]] || fail "the FIFO is no longer a FIFO"

step="saving onto a read-only file"
printf 'older' >"$shared/readonly.png"
chmod 444 "$shared/readonly.png"
save_to "$shared/readonly.png"
# No question first: the file cannot be replaced.
wait_until 5000 gone "Сохранение рисунка" || fail "the dialog stayed, or a question was asked"
expect_refusal "Файл «$shared/readonly.png» доступен только для чтения."
[[ $(cat "$shared/readonly.png") == older ]] || fail "the read-only file changed"

step="saving under a name longer than the file system takes"
long_name=$(printf '%252s' '' | tr ' ' a).png
save_to "$shared/$long_name"
wait_until 5000 gone "Сохранение рисунка" || fail "the dialog stayed, or a question was asked"
expect_refusal "имя файла длиннее, чем допускает файловая система"
[[ -e $shared/$long_name ]] && fail "a file of the long name was made"

step="saving onto a file with another name"
printf 'older' >"$shared/linked.png"
chmod 666 "$shared/linked.png"
ln "$shared/linked.png" "$shared/other-name"
save_to "$shared/linked.png"
# No question first: the file is not replaced.
wait_until 5000 gone "Сохранение рисунка" || fail "the dialog stayed, or a question was asked"
expect_refusal "есть и другие имена (жёсткие ссылки: 2)"
[[ $(cat "$shared/linked.png") == older && $(stat -c %h "$shared/linked.png") == 2 ]] ||
  fail "the file with another name changed"

step="saving onto a full disk"
save_to "$shared/full/drawing.png"
wait_until 5000 gone "Сохранение рисунка" || fail "the dialog stayed, or a question was asked"
expect_refusal "На диске с папкой «$shared/full» не хватает места."
[[ -s /proc/$program_pid/root$shared/full/filler ]] || fatal "the program sees no full disk"
full_files=$(find "/proc/$program_pid/root$shared/full" -mindepth 1 ! -name filler | wc -l)
((full_files == 0)) || fail "the full disk holds $full_files file(s) beside the filler"

step="saving onto a symbolic link"
mkdir -m 777 "$shared/real"
printf 'older' >"$shared/real/drawing.png"
chmod 666 "$shared/real/drawing.png"
ln -s "$shared/real/drawing.png" "$shared/link.png"
save_to "$shared/link.png"
# The dialog closes and the question, titled as the dialog, takes its place.
question_up() {
  local id
  id=$(titled "Сохранение рисунка")
  [[ -n $id ]] && (($(xwininfo -id "$id" | sed -n 's/^ *Height: *//p') < 200))
}
wait_until 5000 question_up || fail "no question came up"
xdotool key Escape
wait_until 5000 gone "Сохранение рисунка" || fail "the question stayed"
[[ -L $shared/link.png && $(cat "$shared/real/drawing.png") == older ]] ||
  fail "declining the question changed the link or its target"
save_to "$shared/link.png"
wait_until 5000 question_up || fail "no question came up"
# From «Нет», the default, to «Да».
xdotool key shift+Tab space
png_written() { [[ $(head -c 4 "$shared/real/drawing.png" | od -An -c | tr -d ' ') == *PNG ]]; }
wait_until 5000 png_written || fail "the link's target did not get the picture"
[[ -L $shared/link.png ]] || fail "the link is no longer a link"
# The program's own hidden folders are passed over; a hidden file is counted.
leftovers=$(find "$shared" -path "$shared/.*" -type d -prune -o -type f ! -name readonly.png \
  ! -name drawing.png ! -name linked.png ! -name other-name -print | wc -l)
((leftovers == 0)) || fail "the saves left $leftovers files behind"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Saving refused what it should, and said why"
