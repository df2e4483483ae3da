#!/usr/bin/env bash
# Start-up where no window can be shown: whichever way the display is missing or
# unreachable, the platform cannot show a window or the scale factor leaves none
# to show, the program ends with exit status 2 and one line on stderr, never
# with an abort and a core dump, nor running on with no window. A scale factor
# the window can be shown at, or one Qt ignores, still starts it.
#
# Usage: no_display_test.sh PATH/TO/tochka

set -uo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 PATH/TO/tochka" >&2
  exit 2
fi
readonly program=$1
tmp=$(mktemp -d /tmp/tochka-no-display.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
# shellcheck source=start_helpers.sh
source "$(dirname "$0")/start_helpers.sh"

# Two X display numbers with no server.
mapfile -t free < <(free_x_displays 2 119)
[[ ${#free[@]} -eq 2 ]] || { echo "FAIL: no two free X display numbers" >&2; exit 1; }
readonly display=":${free[0]}" other_display=":${free[1]}"

# What the line says in each case.
readonly none_named="не задан дисплей"
readonly no_answer="дисплей не отвечает"
readonly wayland_missing='не установлен модуль платформы Qt "wayland" (.*); установите пакет Debian qt6-wayland'
# The line for a platform that shows no window, and for a scale factor refused.
no_window() { echo "на платформе Qt \"$1\" окно программы не показать"; }
scale_refused() {
  echo "в масштабе QT_SCALE_FACTOR=\"$1\" окно программы не показать; задайте число от 0.5 до 8"
}
# Whether the Wayland platform plugin (qt6-wayland) is installed decides what a
# session with only a Wayland display hears: without it the plugin is missing.
plugins=$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null ||
  echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if compgen -G "$plugins/platforms/libqwayland*" >/dev/null; then
  wayland_only=$no_answer
else
  wayland_only=$wayland_missing
fi

# Cases: name|the environment, as VARIABLE=VALUE words|a regular expression
# the line must match[|the program's arguments].
cases=(
  "nothing set||$none_named"
  "the practice window, nothing set||$none_named|practice --seed 1"
  "the practice window, unreachable X display|DISPLAY=$display|$no_answer .DISPLAY=\"$display\"|practice"
  "unreachable X display|DISPLAY=$display|$no_answer .DISPLAY=\"$display\""
  "unreachable Wayland display|WAYLAND_DISPLAY=tochka-no-compositor|$wayland_only"
  "both unreachable|DISPLAY=$display WAYLAND_DISPLAY=tochka-no-compositor|$no_answer"
  "empty platform|QT_QPA_PLATFORM=|$none_named"
  "empty platform, unreachable X display|QT_QPA_PLATFORM= DISPLAY=$display|$no_answer"
  "X platform, unreachable display|QT_QPA_PLATFORM=xcb DISPLAY=$display|$no_answer"
  "Wayland platform, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tochka-no-compositor|$wayland_only"
  "unknown platform|QT_QPA_PLATFORM=tochka-no-such-platform|не установлен модуль платформы Qt \"tochka-no-such-platform\" \\(.*\\)\$"
  "unreachable X display by -display|DISPLAY=$display|$no_answer .-display \"$other_display\", DISPLAY=\"$display\"|-display $other_display"
  "unknown platform by -platform||не установлен модуль платформы Qt \"tochka-no-such-platform\" \\(-platform \"tochka-no-such-platform\", DISPLAY не задана|-platform tochka-no-such-platform"
  "frame buffer|QT_QPA_PLATFORM=linuxfb DISPLAY=$display|$(no_window linuxfb)"
  "frame buffer in capitals|QT_QPA_PLATFORM=LinuxFB|$(no_window linuxfb)"
  "frame buffer with options|QT_QPA_PLATFORM=linuxfb:fb=/dev/fb0|$(no_window linuxfb)"
  "EGL full screen|QT_QPA_PLATFORM=eglfs DISPLAY=$display|$(no_window eglfs)"
  "minimal EGL|QT_QPA_PLATFORM=minimalegl|$(no_window minimalegl)"
  "Vulkan display|QT_QPA_PLATFORM=vkkhrdisplay|$(no_window vkkhrdisplay)"
  "frame buffer after X|QT_QPA_PLATFORM=xcb;linuxfb DISPLAY=$display|$(no_window linuxfb)"
  "EGL full screen by -platform||$(no_window eglfs) .-platform \"eglfs\"|-platform eglfs"
  "scale factor 0|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0|$(scale_refused 0)"
  "scale factor -1|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=-1|$(scale_refused -1)"
  "scale factor nan|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=nan|$(scale_refused nan)"
  "scale factor inf|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=inf|$(scale_refused inf)"
  "scale factor 1e9|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1e9|$(scale_refused 1e9)"
  "scale factor just below half|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0.49|$(scale_refused 0.49)"
)
# However the start fails, the program says so within this many seconds.
readonly bound_seconds=5
# No line names where the program was built.
build_dir=$(cd "$(dirname "$program")/.." && pwd)

failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r name settings expected arguments <<<"$case"
  failed_before=$failures
  read -r -a assignments <<<"$settings"
  read -r -a program_arguments <<<"$arguments"
  started=$(($(date +%s%N) / 1000000))
  "${clean_start[@]}" "${assignments[@]}" timeout 20 "$program" "${program_arguments[@]}" \
    >"$tmp/out" 2>"$tmp/err" </dev/null
  status=$?
  elapsed=$(($(date +%s%N) / 1000000 - started))
  if ((elapsed > bound_seconds * 1000)); then
    echo "FAIL: $name: ended after $elapsed ms, expected within $bound_seconds s" >&2
    failures=$((failures + 1))
  fi
  lines=$(wc -l <"$tmp/err")
  if [[ $status -ne 2 ]]; then
    echo "FAIL: $name: exit status $status, expected 2" >&2
    failures=$((failures + 1))
  elif [[ $lines -ne 1 || $(head -c 8 "$tmp/err") != "tochka: " ]]; then
    echo "FAIL: $name: stderr has $lines line(s), expected one that starts \"tochka: \"" >&2
    failures=$((failures + 1))
  elif [[ -s $tmp/out ]]; then
    echo "FAIL: $name: stdout is not empty" >&2
    failures=$((failures + 1))
  elif ! grep -qE -- "$expected" "$tmp/err"; then
    echo "FAIL: $name: stderr does not match: $expected" >&2
    failures=$((failures + 1))
  elif grep -qF -e "$build_dir" -e "build/" "$tmp/err"; then
    echo "FAIL: $name: stderr names a path of the build" >&2
    failures=$((failures + 1))
  elif [[ $expected == "$none_named" ]] && { ! grep -qF "xvfb-run -a tochka" "$tmp/err" ||
    ! grep -qF "tochka check" "$tmp/err" || ! grep -qF "tochka draw" "$tmp/err"; }; then
    # With no display named: the installed command for a headless window, and the
    # commands that need no display at all.
    echo "FAIL: $name: the line does not name xvfb-run -a tochka, tochka check and tochka draw" >&2
    failures=$((failures + 1))
  fi
  if ((failures > failed_before)); then
    sed 's/^/  stderr: /' "$tmp/err" >&2
  fi
done

# Scale factors the window is shown at, and one Qt ignores as no number: the
# window opens offscreen and ends after its first frame.
for factor in 0.5 1.25 8 tochka-no-number; do
  "${clean_start[@]}" QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$factor" \
    TOCHKA_EXIT_AFTER_FIRST_PAINT=1 timeout 20 "$program" >"$tmp/out" 2>"$tmp/err" </dev/null
  status=$?
  if [[ $status -ne 0 ]]; then
    echo "FAIL: scale factor $factor: exit status $status, expected the window's 0" >&2
    sed 's/^/  stderr: /' "$tmp/err" >&2
    failures=$((failures + 1))
  fi
done

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "Every start-up without a window to show ended with one line and exit status 2"
