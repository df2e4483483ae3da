#!/usr/bin/env bash
# Start-up without a display it can open: whichever way the display is missing
# or unreachable, the program ends with exit status 2 and one line on stderr,
# never with an abort and a core dump.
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

# Displays whose sockets accept a connection and never answer, as a hung X
# server or compositor does: the next free X display number's socket, and a
# Wayland socket in the runtime folder.
silent_number=""
for number in $(seq $((${display#:} + 1)) 999); do
  if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then
    silent_number=$number
    break
  fi
done
[[ -n $silent_number ]] || { echo "FAIL: no second free X display number" >&2; exit 1; }
mkdir -p /tmp/.X11-unix
silent_x=/tmp/.X11-unix/X$silent_number
/usr/bin/python3 -c '
import socket, sys, time
servers = []
for path in sys.argv[1:]:
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(16)
    servers.append(server)
print("listening", flush=True)
held = []
while True:
    import select
    ready, _, _ = select.select(servers, [], [])
    for server in ready:
        held.append(server.accept()[0])
' "$silent_x" "$tmp/runtime/silent-wayland" >"$tmp/listening" &
listener=$!
trap 'kill $listener 2>/dev/null; rm -f "$silent_x"; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do
  grep -q listening "$tmp/listening" 2>/dev/null && break
  sleep 0.05
done
grep -q listening "$tmp/listening" || { echo "FAIL: the silent sockets did not come up" >&2; exit 1; }

# What the line says in each case.
readonly none_named="не задан дисплей"
readonly no_answer="дисплей не отвечает"
readonly wayland_missing='не установлен модуль платформы Qt "wayland" (.*); установите пакет Debian qt6-wayland'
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
  "unreachable X display|DISPLAY=$display|$no_answer .DISPLAY=\"$display\""
  "unreachable Wayland display|WAYLAND_DISPLAY=tochka-no-compositor|$wayland_only"
  "both unreachable|DISPLAY=$display WAYLAND_DISPLAY=tochka-no-compositor|$no_answer"
  "empty platform|QT_QPA_PLATFORM=|$none_named"
  "empty platform, unreachable X display|QT_QPA_PLATFORM= DISPLAY=$display|$no_answer"
  "X platform, unreachable display|QT_QPA_PLATFORM=xcb DISPLAY=$display|$no_answer"
  "Wayland platform, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tochka-no-compositor|$wayland_only"
  "unknown platform|QT_QPA_PLATFORM=tochka-no-such-platform|не установлен модуль платформы Qt \"tochka-no-such-platform\" \\(.*\\)\$"
  "silent X display|DISPLAY=:$silent_number|$no_answer"
  "silent Wayland display|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=silent-wayland|$no_answer"
  "silent X display by -display|DISPLAY=$display|$no_answer .-display \":$silent_number\", DISPLAY=\"$display\"|-display :$silent_number"
  "unknown platform by -platform||не установлен модуль платформы Qt \"tochka-no-such-platform\" \\(-platform \"tochka-no-such-platform\", DISPLAY не задана|-platform tochka-no-such-platform"
)
# However the display fails, the program says so within this many seconds.
readonly bound_seconds=5
# No line names where the program was built.
build_dir=$(cd "$(dirname "$program")/.." && pwd)

failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r name settings expected arguments <<<"$case"
  failed_before=$failures
  read -r -a assignments <<<"$settings"
  read -r -a program_arguments <<<"$arguments"
  # A core dump would be written nowhere; the exit status still shows the abort.
  started=$(($(date +%s%N) / 1000000))
  (
    ulimit -c 0
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
      "${assignments[@]}" timeout 20 "$program" "${program_arguments[@]}"
  ) >"$tmp/out" 2>"$tmp/err" </dev/null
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

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "Every start-up without a display ended with one line and exit status 2"
