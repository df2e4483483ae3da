# shellcheck shell=bash
# Shared by the end-to-end scripts, sourced first: what a script needs before it
# makes anything. Each check fails the script at once, saying what is missing.

# expect_arguments USAGE ARGUMENT...: the script was given as many arguments as
# USAGE names words, or it stops with its usage and status 2.
expect_arguments() {
  local usage=$1
  shift
  local -a words
  read -r -a words <<<"$usage"
  if [[ $# -ne ${#words[@]} ]]; then
    echo "usage: $0 $usage" >&2
    exit 2
  fi
}

# require_tools PACKAGES TOOL...: every TOOL is on the PATH; PACKAGES names the
# Debian packages that bring them, for the message.
require_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || {
      echo "FAIL: $tool is not installed (it comes with $packages; make test-deps installs what the tests need)" >&2
      exit 1
    }
  done
}

# require_program PATH: PATH names an executable file.
require_program() {
  [[ -x $1 ]] || { echo "FAIL: $1 is not an executable" >&2; exit 1; }
}

# require_python_module MODULE PACKAGE: Debian's /usr/bin/python3, the only one
# its python3-* packages load into, imports MODULE, which PACKAGE brings.
require_python_module() {
  /usr/bin/python3 -c "import $1" 2>/dev/null || {
    echo "FAIL: /usr/bin/python3 cannot import $1 (packages-test.txt lists $2)" >&2
    exit 1
  }
}

# own_session_bus NAME ARGUMENT...: runs the calling script again, with the
# ARGUMENTs it was given, inside a D-Bus session of its own, so that the test
# neither needs nor disturbs a desktop's; the bus and the services it starts
# (the accessibility bus among them) keep their sockets and files in a
# temporary folder named for NAME, which `tmp` names once the script runs there.
own_session_bus() {
  local name=$1
  shift
  if [[ -z ${TOCHKA_SESSION_TMP:-} ]]; then
    TOCHKA_SESSION_TMP=$(mktemp -d "/tmp/tochka-$name.XXXXXX")
    mkdir -m 700 "$TOCHKA_SESSION_TMP/runtime" "$TOCHKA_SESSION_TMP/home"
    export TOCHKA_SESSION_TMP XDG_RUNTIME_DIR="$TOCHKA_SESSION_TMP/runtime" \
      HOME="$TOCHKA_SESSION_TMP/home"
    exec dbus-run-session -- bash "$0" "$@"
  fi
  # shellcheck disable=SC2034 # the calling script's folder
  tmp=$TOCHKA_SESSION_TMP
}
