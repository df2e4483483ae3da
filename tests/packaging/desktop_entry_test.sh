#!/usr/bin/env bash
# Checks the desktop entries, the program's and the practice launcher's:
# desktop-file-validate must have nothing to say about either, and the keys a
# menu shows or runs must describe what each opens.
# Usage: desktop_entry_test.sh <launcher dir of the build>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool desktop-file-validate desktop-file-utils

packaging_dir=$1
id=$(app_id_of "$packaging_dir")
entry="$packaging_dir/$id.desktop"
practice_entry="$packaging_dir/$id.Practice.desktop"

# Warnings and hints count as failures too: a launcher that validates only with
# complaints tends to be shown wrongly by some desktop.
for file in "$entry" "$practice_entry"; do
  [[ -f "$file" ]] || fail "the desktop entry $file is missing"
  if ! report=$(desktop-file-validate "$file" 2>&1) || [[ -n "$report" ]]; then
    fail "desktop-file-validate $file reported:"$'\n'"$report"
  fi
done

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

# The practice launcher runs the same program, under the same icon.
while IFS='|' read -r key expected; do
  expect_equal "practice $key" "$expected" "$(desktop_value "$practice_entry" "$key")"
done <<TABLE
Type|Application
Name|Тренировка: точка и область
Exec|tochka practice
StartupWMClass|tochka-practice
Icon|$id
Terminal|false
TABLE

for file in "$entry" "$practice_entry"; do
  categories=";$(desktop_value "$file" Categories)"
  for category in Education Math; do
    [[ "$categories" == *";$category;"* ]] ||
      errors+=("Categories '$categories' of $file lacks $category")
  done
  comment=$(desktop_value "$file" Comment)
  [[ "$comment" == *[а-яё]* ]] || errors+=("Comment '$comment' of $file is not a Russian sentence")
done

report_errors "$entry"
echo "OK: $entry"
