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

# Cases: name|the environment, as VARIABLE=VALUE words ("-u VARIABLE" unsets).
cases=(
  "nothing set|"
  "unreachable X display|DISPLAY=$display"
  "unreachable Wayland display|WAYLAND_DISPLAY=tochka-no-compositor"
  "both unreachable|DISPLAY=$display WAYLAND_DISPLAY=tochka-no-compositor"
  "empty platform|QT_QPA_PLATFORM="
  "empty platform, unreachable X display|QT_QPA_PLATFORM= DISPLAY=$display"
  "X platform, unreachable display|QT_QPA_PLATFORM=xcb DISPLAY=$display"
  "Wayland platform, no compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tochka-no-compositor"
  "unknown platform|QT_QPA_PLATFORM=tochka-no-such-platform"
  "silent X display|DISPLAY=:$silent_number"
  "silent Wayland display|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=silent-wayland"
)
# However the display fails, the program says so within this many seconds.
readonly bound_seconds=5

failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r name settings <<<"$case"
  read -r -a assignments <<<"$settings"
  # A core dump would be written nowhere; the exit status still shows the abort.
  started=$(($(date +%s%N) / 1000000))
  (
    ulimit -c 0
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
      "${assignments[@]}" timeout 20 "$program"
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
  elif ! grep -qF "xvfb-run -a tochka" "$tmp/err" || ! grep -qF "tochka check" "$tmp/err" ||
    ! grep -qF "tochka draw" "$tmp/err"; then
    # The installed command, and the commands that need no display at all.
    echo "FAIL: $name: the line does not name xvfb-run -a tochka, tochka check and tochka draw" >&2
    failures=$((failures + 1))
  elif [[ -s $tmp/out ]]; then
    echo "FAIL: $name: stdout is not empty" >&2
    failures=$((failures + 1))
  fi
  if [[ $status -ne 2 || $lines -ne 1 ]]; then
    sed 's/^/  stderr: /' "$tmp/err" >&2
  fi
done

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "Every start-up without a display ended with one line and exit status 2"
