# shellcheck shell=bash
# Shared by the end-to-end scripts, sourced first: what a script needs before it
# makes anything. Each check fails the script at once, saying what is missing.

# require_tools PACKAGES TOOL...: every TOOL is on the PATH; PACKAGES names the
# entries of packages.txt that bring them, for the message.
require_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || {
      echo "FAIL: $tool is not installed (packages.txt lists $packages)" >&2
      exit 1
    }
  done
}

# require_program PATH: PATH names an executable file.
require_program() {
  [[ -x $1 ]] || { echo "FAIL: $1 is not an executable" >&2; exit 1; }
}
