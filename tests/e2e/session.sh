# shellcheck shell=bash disable=SC2034,SC2154 # sets and reads the sourcing script's variables
# Shared by the end-to-end scripts: failures, waiting, and the processes a
# script starts, ended and reaped at exit. Source it after setting `tmp` (a
# fresh temporary folder, removed at exit when nothing failed).
#
# Provides: fail, fatal, wait_until, now_ms, and at exit the end of
# `program_pid` and of every process in `extra_pids`, in that order.
# `failures` counts the failed checks; `step` names what is being done, for the
# messages; `logs_to_show` names the logs of $tmp that `fatal` prints.

program_pid="" failures=0
step="starting"
extra_pids=()
logs_to_show=(program)

session_cleanup() {
  local pid
  for pid in "$program_pid" "${extra_pids[@]}"; do
    if [[ -n $pid ]]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  if ((failures == 0)); then
    rm -rf "$tmp"
  else
    echo "The files of the failed run are in $tmp" >&2
  fi
  return 0
}
trap session_cleanup EXIT

fail() {
  echo "FAIL: $step: $*" >&2
  failures=$((failures + 1))
}

# A failure after which the rest of the run means nothing.
fatal() {
  fail "$@"
  local log
  for log in "${logs_to_show[@]}"; do
    if [[ -s $tmp/$log.log ]]; then
      echo "--- $log output ---" >&2
      cat "$tmp/$log.log" >&2
    fi
  done
  exit 1
}

now_ms() {
  local micros=${EPOCHREALTIME//[!0-9]/}
  echo $((10#$micros / 1000))
}

# wait_until MILLISECONDS COMMAND...: runs COMMAND until it succeeds, for at most
# MILLISECONDS; fails when the time is up.
wait_until() {
  local deadline=$(($(now_ms) + $1))
  shift
  until "$@"; do
    (($(now_ms) < deadline)) || return 1
    sleep 0.05
  done
}
