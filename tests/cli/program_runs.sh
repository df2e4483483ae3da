# shellcheck shell=bash disable=SC2034,SC2154 # sets and reads the sourcing script's variables
# Shared by the command-line tests, which run the built program from outside
# with no display, as a script would: a temporary folder removed at exit,
# failures counted, and one way to run the program.
#
# Source it after setting `program` (the executable) and `test_name`. Provides:
# tmp (with tmp/runtime, the program's runtime folder), fail, failures, and
# run_program FOLDER SECONDS ARGUMENT..., which runs the program in FOLDER with
# standard input from `input` (/dev/null unless set) and the environment
# assignments in `program_environment` added, for at most SECONDS, and records
# its exit status in `status`, its output in $tmp/out and its messages in
# $tmp/err.

tmp=$(mktemp -d "/tmp/tochka-$test_name.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

input=/dev/null
program_environment=()
run_program() {
  local folder=$1 seconds=$2
  shift 2
  (
    ulimit -c 0
    cd "$folder" &&
      exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
        "${program_environment[@]}" timeout "$seconds" "$program" "$@"
  ) <"$input" >"$tmp/out" 2>"$tmp/err"
  status=$?
}
