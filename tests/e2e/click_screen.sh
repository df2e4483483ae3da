#!/usr/bin/env bash
# The pointer helper (pointer.sh) for the scripts written in Python: places the
# pointer on a screen pixel of the X server that DISPLAY names, confirms it
# stands there, and clicks; or fails, saying why, and clicks nothing.
#
# Usage: click_screen.sh X Y [BUTTON]

set -euo pipefail
tmp=$(mktemp -d /tmp/tochka-click.XXXXXX)
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
# shellcheck source=pointer.sh
source "$(dirname "$0")/pointer.sh"
step="clicking at ($1, $2)"
click_screen "$@"
