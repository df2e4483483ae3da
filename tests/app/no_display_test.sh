#!/usr/bin/env bash
# Start-up without a display it can open: whichever way the display is missing
# or unreachable, the program ends with exit status 2 and one line on stderr,
# never with an abort and a core dump. The line tells apart no display named, a
# display that does not answer and a missing platform plugin (with the Debian
# package that brings it), and names no path of the build.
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

# An X display number with no server: neither its socket nor its lock file exists.
display=""
for number in $(seq 119 999); do
  if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then
    display=":$number"
    break
  fi
done
[[ -n $display ]] || { echo "FAIL: no free X display number" >&2; exit 1; }

# What the line says in each case.
readonly none_named="no display is named"
readonly no_answer="the display does not answer"
readonly wayland_missing='the Qt platform plugin "wayland" is not installed (.*); install the Debian package qt6-wayland'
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
# the line must match.
cases=(
  "nothing set||$none_named"
  "unreachable X display|DISPLAY=$display|$no_answer .DISPLAY=\"$display\""
  "unreachable Wayland display|WAYLAND_DISPLAY=tochka-no-compositor|$wayland_only"
  "both unreachable|DISPLAY=$display WAYLAND_DISPLAY=tochka-no-compositor|$no_answer"
  "empty platform|QT_QPA_PLATFORM=|$none_named"
  "empty platform, unreachable X display|QT_QPA_PLATFORM= DISPLAY=$display|$no_answer"
  "X platform, unreachable display|QT_QPA_PLATFORM=xcb DISPLAY=$display|$no_answer"
  "Wayland platform, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tochka-no-compositor|$wayland_only"
  "unknown platform|QT_QPA_PLATFORM=tochka-no-such-platform|the Qt platform plugin \"tochka-no-such-platform\" is not installed \\(.*\\)\$"
)
# No line names where the program was built.
build_dir=$(cd "$(dirname "$program")/.." && pwd)

failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r name settings expected <<<"$case"
  failed_before=$failures
  read -r -a assignments <<<"$settings"
  # A core dump would be written nowhere; the exit status still shows the abort.
  (
    ulimit -c 0
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
      "${assignments[@]}" timeout 20 "$program"
  ) >"$tmp/out" 2>"$tmp/err" </dev/null
  status=$?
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
  fi
  if ((failures > failed_before)); then
    sed 's/^/  stderr: /' "$tmp/err" >&2
  fi
done

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "Every start-up without a display ended with one line and exit status 2"
