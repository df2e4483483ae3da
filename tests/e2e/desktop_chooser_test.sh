#!/usr/bin/env bash
# Ctrl+S opens the desktop's own file chooser where the platform theme offers
# one: with QT_QPA_PLATFORMTHEME=gtk3 the save dialog on the X server is GTK's
# (its window carries GTK's properties), without a theme it is Qt's own. A name
# typed into GTK's chooser comes back to the save, which still refuses a FIFO
# with its reason, and the FIFO stays a FIFO; GTK's chooser then opens again.
#
# Usage: desktop_chooser_test.sh PATH/TO/tochka

set -euo pipefail

# shellcheck source=prerequisites.sh
source "$(dirname "$0")/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
readonly program=$1
require_tools "xvfb, xdotool, xclip and x11-utils" Xvfb xdotool xclip xprop xwininfo timeout
require_program "$program"
[[ -n $(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null) ]] ||
  { echo "Qt's GTK platform theme is missing: install qt6-gtk-platformtheme (make test-deps)" >&2; exit 1; }

tmp=$(mktemp -d /tmp/tochka-chooser.XXXXXX)
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
mkdir -m 700 "$tmp/home"

titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [[ -n $(titled "$1") ]]; }
focused() { [[ -n $(titled "$1") && $(xdotool getwindowfocus 2>/dev/null) == "$(titled "$1")" ]]; }
# GTK sets this property on each of its windows; Qt sets none of GTK's.
gtk_window() { xprop -id "$1" | grep -q '^_GTK_THEME_VARIANT'; }

# open_chooser: Ctrl+S in the window, and the save dialog's window id.
open_chooser() {
  # Without a window manager nothing gives the window the X focus; a click on
  # its background does.
  click_at 412 200
  xdotool key ctrl+s
  wait_until 10000 shown "Сохранение рисунка" || fatal "no save dialog within 10 s"
  chooser=$(titled "Сохранение рисунка")
}

start_x_server

step="the save dialog without a platform theme"
start_program HOME="$tmp/home"
open_chooser
gtk_window "$chooser" && fail "without a platform theme the save dialog is GTK's"
stop_program

step="the save dialog with GTK's platform theme"
start_program HOME="$tmp/home" QT_QPA_PLATFORMTHEME=gtk3 GSETTINGS_BACKEND=memory
open_chooser
gtk_window "$chooser" || fail "with QT_QPA_PLATFORMTHEME=gtk3 the save dialog is not GTK's"

step="a FIFO chosen in GTK's chooser"
mkfifo "$tmp/home/pipe.png"
wait_until 5000 focused "Сохранение рисунка" || fatal "GTK's chooser took no keyboard"
xdotool key ctrl+a
xdotool type -- "$tmp/home/pipe.png"
refused() { [[ -n $(titled "Рисунок не сохранён") ]]; }
# GTK's completion list, open under the name, takes the first Return.
for _ in 1 2 3; do
  xdotool key Return
  wait_until 2000 refused 2>/dev/null && break
done
wait_until 10000 refused || {
  import -window root "$tmp/no-refusal.png"
  fatal "no refusal came up within 10 s"
}
wait_until 5000 focused "Рисунок не сохранён" || fatal "the refusal took no keyboard"
# Its text is selected and copied, as a user passes the reason on; a click on
# the text, right of the icon, gives it the keyboard.
clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
says_why() { [[ $(clipboard) == *"«$tmp/home/pipe.png»"*"это не обычный файл"* ]]; }
info=$(xwininfo -id "$(titled "Рисунок не сохранён")")
click_screen $(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") + 100)) \
  $(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") + 20))
xdotool key ctrl+a ctrl+c
wait_until 3000 says_why || fail "the refusal does not name the FIFO as no ordinary file: $(clipboard)"
[[ -p $tmp/home/pipe.png ]] || fail "the FIFO is no longer a FIFO"
xdotool key Return
step="GTK's chooser after the refusal"
wait_until 10000 shown "Сохранение рисунка" || fatal "the chooser did not open again within 10 s"
gtk_window "$(titled "Сохранение рисунка")" || fail "the chooser opened again is not GTK's"

((failures == 0)) || exit 1
echo "Ctrl+S opened Qt's own dialog without a theme and GTK's with gtk3; the FIFO was refused, and GTK's opened again"
