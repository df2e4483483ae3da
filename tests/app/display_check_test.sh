#!/usr/bin/env bash
# The display check before the platform starts: an X or Wayland socket that
# accepts a connection and then never answers, drips its answer one byte a
# second, closes at once, or answers with garbage ends the start with exit status
# 2 and the one line that says the display does not answer, within the check's
# bound of 4 s and never with a hang or Qt's own words. Each case's outcome and
# time are printed.
#
# Usage: display_check_test.sh PATH/TO/tochka

set -uo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 PATH/TO/tochka" >&2
  exit 2
fi
readonly program=$1
readonly server=$(dirname "$0")/fake_display.py
tmp=$(mktemp -d /tmp/tochka-display-check.XXXXXX)
mkdir -m 700 "$tmp/runtime"
server_pid="" x_socket=""
cleanup() {
  [[ -z $server_pid ]] || kill "$server_pid" 2>/dev/null
  [[ -z $x_socket ]] || rm -f "$x_socket"
  rm -rf "$tmp"
}
trap cleanup EXIT

# What the line says for a display that does not answer.
readonly no_answer="дисплей не отвечает"
# Far above the check's 4 s; a start that takes longer hangs.
readonly hang_seconds=15

# An X display number with neither socket nor lock file.
number=""
for candidate in $(seq 131 999); do
  if [[ ! -e /tmp/.X11-unix/X$candidate && ! -e /tmp/.X$candidate-lock ]]; then
    number=$candidate
    break
  fi
done
[[ -n $number ]] || { echo "FAIL: no free X display number" >&2; exit 1; }
mkdir -p /tmp/.X11-unix

# serve PROTOCOL MODE SOCKET: a fake display on SOCKET, waited for.
serve() {
  /usr/bin/python3 "$server" "$@" >"$tmp/listening" 2>"$tmp/server.err" &
  server_pid=$!
  for _ in $(seq 200); do
    grep -q listening "$tmp/listening" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "FAIL: the fake display did not come up: $(cat "$tmp/server.err")" >&2
  exit 1
}
stop_serving() {
  kill "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
  server_pid=""
}

failures=0
for protocol in x wayland; do
  for mode in silent drip close garbage; do
    name="$protocol socket that does \"$mode\""
    if [[ $protocol == x ]]; then
      x_socket=/tmp/.X11-unix/X$number
      rm -f "$x_socket"
      serve x "$mode" "$x_socket"
      environment=(DISPLAY=":$number")
    else
      rm -f "$tmp/runtime/fake-wayland"
      serve wayland "$mode" "$tmp/runtime/fake-wayland"
      environment=(WAYLAND_DISPLAY=fake-wayland)
    fi
    started=$(($(date +%s%N) / 1000000))
    (
      ulimit -c 0
      exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$tmp/runtime" "${environment[@]}" timeout $((hang_seconds + 5)) "$program"
    ) </dev/null >"$tmp/out" 2>"$tmp/err"
    status=$?
    elapsed=$(($(date +%s%N) / 1000000 - started))
    stop_serving
    [[ -z $x_socket ]] || rm -f "$x_socket"
    x_socket=""
    echo "$name: exit status $status after $elapsed ms: $(head -c 200 "$tmp/err")"
    failed_before=$failures
    if ((elapsed > hang_seconds * 1000)); then
      echo "FAIL: $name: ended after $elapsed ms: a hang" >&2
      failures=$((failures + 1))
    fi
    if [[ $status -ne 2 ]]; then
      echo "FAIL: $name: exit status $status, expected 2" >&2
      failures=$((failures + 1))
    elif [[ $(wc -l <"$tmp/err") -ne 1 || $(head -c 8 "$tmp/err") != "tochka: " ]]; then
      echo "FAIL: $name: stderr is not one line that starts \"tochka: \"" >&2
      failures=$((failures + 1))
    elif ! grep -qF -- "$no_answer" "$tmp/err"; then
      echo "FAIL: $name: stderr does not say \"$no_answer\"" >&2
      failures=$((failures + 1))
    fi
    ((failures == failed_before)) || sed 's/^/  stderr: /' "$tmp/err" >&2
  done
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every display that does not answer ended the start with one line and exit status 2"
