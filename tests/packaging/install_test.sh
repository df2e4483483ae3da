#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks that every file
# lands where desktops look for it and that the launcher files find each other
# there: the entry's Exec and Icon, the metainfo's launchable and binary.
# Usage: install_test.sh <build dir> <launcher dir of the build> <source dir>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool xmllint libxml2-utils

build_dir=$1
packaging_dir=$2
source_dir=$3
id=$(app_id_of "$packaging_dir")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! log=$(cmake --install "$build_dir" --prefix "$prefix" 2>&1); then
  fail "cmake --install $build_dir --prefix $prefix failed:"$'\n'"$log"
fi

[[ -x "$prefix/bin/tochka" ]] || errors+=("bin/tochka is missing or not executable")
[[ "$(head -c 4 "$prefix/bin/tochka" 2>/dev/null)" == $'\x7fELF' ]] ||
  errors+=("bin/tochka is not an ELF executable")

# installed path|file of the build it must be a verbatim copy of
while IFS='|' read -r installed source; do
  if [[ ! -f "$prefix/$installed" ]]; then
    errors+=("$installed is missing")
  elif ! cmp -s "$prefix/$installed" "$source"; then
    errors+=("$installed differs from $source")
  fi
done <<TABLE
share/applications/$id.desktop|$packaging_dir/$id.desktop
share/applications/$id.Practice.desktop|$packaging_dir/$id.Practice.desktop
share/icons/hicolor/scalable/apps/$id.svg|$packaging_dir/$id.svg
share/metainfo/$id.metainfo.xml|$packaging_dir/$id.metainfo.xml
share/doc/tochka/copyright|$source_dir/LICENSE
share/man/man1/tochka.1.gz|$build_dir/packaging/tochka.1.gz
TABLE

entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if [[ -f "$entry" && -f "$metainfo" ]]; then
  exec_name=$(desktop_value "$entry" Exec)
  icon_name=$(desktop_value "$entry" Icon)
  practice_exec=$(desktop_value "$prefix/share/applications/$id.Practice.desktop" Exec)
  launchable=$(xml_text "$metainfo" '/component/launchable[@type="desktop-id"][1]')
  practice_launchable=$(xml_text "$metainfo" '/component/launchable[@type="desktop-id"][2]')
  binary=$(xml_text "$metainfo" '/component/provides/binary')
  # what refers|installed file it must name
  while IFS='|' read -r what target; do
    [[ -e "$prefix/$target" ]] || errors+=("$what names $target, which is not installed")
  done <<TABLE
desktop Exec '$exec_name'|bin/${exec_name%% *}
desktop Icon '$icon_name'|share/icons/hicolor/scalable/apps/$icon_name.svg
practice desktop Exec '$practice_exec'|bin/${practice_exec%% *}
metainfo launchable '$launchable'|share/applications/$launchable
metainfo launchable '$practice_launchable'|share/applications/$practice_launchable
metainfo binary '$binary'|bin/$binary
TABLE
fi

report_errors "install of $build_dir into $prefix"
echo "OK: install of $build_dir"
