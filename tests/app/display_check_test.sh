#!/usr/bin/env bash
# Displays that misbehave, on fake X and Wayland sockets. One that accepts the
# connection and then never answers, or answers what is no answer, makes the
# program wait for it as every X and Wayland program does: it keeps running and
# quiet, and ends when told to. An X socket that closes at once ends the start
# with exit status 2 and the one line for a display that does not answer; a
# Wayland one, at once and without a crash. Each case's outcome is printed.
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
# shellcheck source=start_helpers.sh
source "$(dirname "$0")/start_helpers.sh"
server_pid="" program_pid="" x_socket=""
cleanup() {
  stop_processes "$program_pid" "$server_pid"
  [[ -z $x_socket ]] || rm -f "$x_socket"
  rm -rf "$tmp"
}
trap cleanup EXIT

# What the line says for a display that does not answer.
readonly no_answer="дисплей не отвечает"
# How long a waiting start is watched, and how long any start may take to end.
readonly watch_seconds=2 end_seconds=10

number=$(free_x_displays 1 131) || { echo "FAIL: no free X display number" >&2; exit 1; }
mkdir -p /tmp/.X11-unix

# serve MODE SOCKET: a fake display on SOCKET, waited for.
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

# ended_within SECONDS: whether the program has ended within SECONDS; sets
# `status` to its exit status when it has.
ended_within() {
  local tries=$(($1 * 20))
  while ((tries-- > 0)); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      status=$?
      program_pid=""
      return 0
    fi
    sleep 0.05
  done
  return 1
}

failures=0
fail() {
  echo "FAIL: $name: $*" >&2
  sed 's/^/  stderr: /' "$tmp/err" >&2
  failures=$((failures + 1))
}

for protocol in x wayland; do
  for mode in silent garbage close; do
    name="$protocol socket that does \"$mode\""
    if [[ $protocol == x ]]; then
      x_socket=/tmp/.X11-unix/X$number
      rm -f "$x_socket"
      serve "$mode" "$x_socket"
      environment=(DISPLAY=":$number")
    else
      rm -f "$tmp/runtime/fake-wayland"
      serve "$mode" "$tmp/runtime/fake-wayland"
      environment=(WAYLAND_DISPLAY=fake-wayland)
    fi
    "${clean_start[@]}" "${environment[@]}" "$program" </dev/null >"$tmp/out" 2>"$tmp/err" &
    program_pid=$!
    status=""
    if [[ $mode == close ]]; then
      if ! ended_within "$end_seconds"; then
        fail "still running after $end_seconds s"
      elif [[ $protocol == wayland ]]; then
        ((status != 0 && status < 128)) || fail "exit status $status, expected a failure, no crash"
      elif [[ $status -ne 2 || $(wc -l <"$tmp/err") -ne 1 ]] ||
        ! grep -qF -- "$no_answer" "$tmp/err"; then
        fail "exit status $status, expected 2 and one line that says \"$no_answer\""
      fi
    else
      if ended_within "$watch_seconds"; then
        fail "ended with exit status $status, expected it to wait for the display"
      elif [[ -s $tmp/err || -s $tmp/out ]]; then
        fail "wrote while it waited"
      else
        kill -TERM "$program_pid"
        ended_within "$end_seconds" || fail "still running $end_seconds s after SIGTERM"
      fi
    fi
    echo "$name: exit status ${status:-none}: $(head -c 200 "$tmp/err")"
    stop_processes "$program_pid" "$server_pid"
    program_pid="" server_pid=""
    [[ -z $x_socket ]] || rm -f "$x_socket"
    x_socket=""
  done
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every display that does not answer kept the start waiting, or ended it at once"
