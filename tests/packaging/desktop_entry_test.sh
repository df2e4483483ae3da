#!/usr/bin/env bash
# Checks the desktop entry: desktop-file-validate must have nothing to say about
# it, and the keys a menu shows or runs must describe this program.
# Usage: desktop_entry_test.sh <launcher dir of the build>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool desktop-file-validate desktop-file-utils

packaging_dir=$1
id=$(app_id_of "$packaging_dir")
entry="$packaging_dir/$id.desktop"

# Warnings and hints count as failures too: a launcher that validates only with
# complaints tends to be shown wrongly by some desktop.
if ! report=$(desktop-file-validate "$entry" 2>&1) || [[ -n "$report" ]]; then
  fail "desktop-file-validate $entry reported:"$'\n'"$report"
fi

[[ "$id" =~ ^[A-Za-z][A-Za-z0-9_-]*(\.[A-Za-z][A-Za-z0-9_-]*){2,}$ ]] ||
  errors+=("file name '$id.desktop' is not a reverse-DNS id")

# key|expected value
while IFS='|' read -r key expected; do
  expect_equal "$key" "$expected" "$(desktop_value "$entry" "$key")"
done <<TABLE
Type|Application
Name|Нахождение точки на графике
Name[en]|Point on a Graph
Exec|tochka
StartupWMClass|tochka
Icon|$id
Terminal|false
TABLE

categories=";$(desktop_value "$entry" Categories)"
for category in Education Math; do
  [[ "$categories" == *";$category;"* ]] || errors+=("Categories '$categories' lacks $category")
done

comment=$(desktop_value "$entry" Comment)
[[ "$comment" == *[а-яё]* ]] || errors+=("Comment '$comment' is not a Russian sentence")

report_errors "$entry"
echo "OK: $entry"
