#!/usr/bin/env bash
# Checks the AppStream metainfo: appstreamcli must accept it without network
# access and without warnings, and it must point at our desktop entry, carry both
# languages and name the release being built.
# Usage: metainfo_test.sh <launcher dir of the build> <project version>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool appstreamcli appstream
require_tool xmllint libxml2-utils

packaging_dir=$1
version=$2
id=$(app_id_of "$packaging_dir")
metainfo="$packaging_dir/$id.metainfo.xml"
[[ -f "$metainfo" ]] || fail "the metainfo $metainfo named after the desktop entry is missing"

if ! report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); then
  fail "appstreamcli validate --no-net --strict $metainfo reported:"$'\n'"$report"
fi

# what|XPath|expected text
while IFS='|' read -r what xpath expected; do
  expect_equal "$what" "$expected" "$(xml_text "$metainfo" "$xpath")"
done <<TABLE
component type|/component/@type|desktop-application
id|/component/id|$id
launchable|/component/launchable[@type="desktop-id"][1]|$id.desktop
practice launchable|/component/launchable[@type="desktop-id"][2]|$id.Practice.desktop
binary|/component/provides/binary|tochka
project licence|/component/project_license|MIT
default name, as the desktop entry's|/component/name[not(@xml:lang)]|$(desktop_value "$packaging_dir/$id.desktop" Name)
English name|/component/name[@xml:lang="en"]|$(desktop_value "$packaging_dir/$id.desktop" "Name[en]")
newest release|/component/releases/release[1]/@version|$version
TABLE

# what|XPath whose text must not be empty
while IFS='|' read -r what xpath; do
  [[ -n "$(xml_text "$metainfo" "$xpath")" ]] || errors+=("$what is missing ($xpath)")
done <<'TABLE'
English summary|/component/summary[not(@xml:lang)]
Russian summary|/component/summary[@xml:lang="ru"]
English description|/component/description/p[not(@xml:lang)]
Russian description|/component/description/p[@xml:lang="ru"]
content rating|/component/content_rating/@type
TABLE

# A screenshot would have to be downloaded by software centres; the package
# keeps everything local.
[[ -z "$(xml_text "$metainfo" "/component/screenshots")" ]] ||
  errors+=("screenshots need the network")

report_errors "$metainfo"
echo "OK: $metainfo"
