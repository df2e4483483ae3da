#!/usr/bin/env bash
# Which module of the window the program loads: only the one beside its own
# path, and only of its own version. Nothing of any other module runs, not even
# its initialiser: the fake modules leave a mark from their first instruction on.
#
# Usage: module_loading_test.sh PATH/TO/tochka MODULE-PATH-FROM-PROGRAM
#        FAKE-MODULE-OF-THIS-VERSION FAKE-MODULE-OF-ANOTHER-VERSION

set -uo pipefail

if [[ $# -ne 4 ]]; then
  echo "usage: $0 PATH/TO/tochka MODULE-PATH-FROM-PROGRAM FAKE-SAME FAKE-OTHER" >&2
  exit 2
fi
readonly program=$1 module_path=$2 fake_same=$3 fake_other=$4
tmp=$(mktemp -d /tmp/tochka-module-loading.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
readonly mark=$tmp/mark
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# install ROOT MODULE: the program as ROOT/bin/tochka, MODULE where it looks for
# its module.
install_with() {
  mkdir -p "$1/bin" "$(dirname "$1/bin/$module_path")"
  cp "$program" "$1/bin/tochka"
  cp "$2" "$1/bin/$module_path"
}

# run NAME FOLDER PROGRAM ARGUMENTS...: runs the program from FOLDER, at most 60 s.
run() {
  local folder=$2
  shift 2
  rm -f "$mark"
  (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY TOCHKA_FAKE_MODULE_MARK="$mark" \
    timeout 60 "$@") </dev/null >"$tmp/out" 2>"$tmp/err"
  status=$?
}

# refused NAME EXPECTED: exit status 2, one line on stderr holding EXPECTED, and
# no mark.
refused() {
  if [[ $status -ne 2 ]]; then
    fail "$1: exit status $status, expected 2"
  elif [[ $(wc -l <"$tmp/err") -ne 1 || $(head -c 8 "$tmp/err") != "tochka: " ]]; then
    fail "$1: stderr is not one line that starts \"tochka: \": $(cat "$tmp/err")"
  elif ! grep -qF -- "$2" "$tmp/err"; then
    fail "$1: stderr does not say \"$2\": $(cat "$tmp/err")"
  fi
  [[ ! -e $mark ]] || fail "$1: the fake module ran"
}

# The marks work: a fake module of this version beside a copy of the program
# is loaded, and runs.
install_with "$tmp/same" "$fake_same"
run "a fake module in the program's place" "$tmp" "$tmp/same/bin/tochka" draw -o - 20 5 -2 3
[[ -e $mark ]] || fail "a fake module of this version in the program's place left no mark"

# /proc hidden: the program cannot know where it lies, says so and loads
# nothing, though a module of its version lies where a path relative to the
# current folder would find it.
mkdir -p "$tmp/current/bin"
cp "$fake_same" "$tmp/current/bin/$(basename "$module_path")"
mkdir -p "$(dirname "$tmp/current/bin/$module_path")"
cp "$fake_same" "$tmp/current/bin/$module_path"
if ldd "$program" 2>/dev/null | grep -q libasan; then
  # The sanitizers' runtime reads /proc before the program does anything.
  echo "SKIP: /proc hidden: the program is built with AddressSanitizer, which needs /proc"
elif ! unshare --mount --propagation private true 2>/dev/null; then
  fail "cannot make a private mount namespace (unshare --mount) to hide /proc"
else
  for command in "draw -o - 20 5 -2 3" "-platform offscreen"; do
    read -r -a words <<<"$command"
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    run "/proc hidden" "$tmp/current/bin" unshare --mount --propagation private -- /bin/sh -c '
      mount -t tmpfs tochka-no-proc /proc || exit 3
      program=$1
      shift
      exec "$program" "$@"' sh "$program" "${words[@]}"
    refused "/proc hidden, $command" "где лежит сама программа"
  done
fi

# A module of another version beside the program: refused before it runs.
install_with "$tmp/other" "$fake_other"
for command in "draw -o - 20 5 -2 3" "-platform offscreen"; do
  read -r -a words <<<"$command"
  run "a module of another version" "$tmp" "$tmp/other/bin/tochka" "${words[@]}"
  refused "a module of another version, $command" "не для этой версии программы (его версия 0.0.1-other"
done

# A file that is no module at all.
install_with "$tmp/garbage" /dev/null
head -c 4096 /dev/urandom >"$tmp/garbage/bin/$module_path"
run "a file that is no module" "$tmp" "$tmp/garbage/bin/tochka" draw -o - 20 5 -2 3
refused "a file that is no module" "версии в нём нет"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The program loaded only the module beside it, and only of its own version"
