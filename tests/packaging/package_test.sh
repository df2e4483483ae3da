#!/usr/bin/env bash
# Builds the Debian package with cpack into a scratch directory (the build tree
# keeps no trace of it) and inspects the control fields and the contents with
# dpkg-deb: the name and version, the dependencies that bring Qt, its platform
# plugins and the fonts, and the launcher files under /usr, which AppStream must
# be able to tie together.
# Usage: package_test.sh <build dir> <launcher dir of the build> <project version>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool dpkg-deb dpkg
require_tool dpkg-shlibdeps dpkg-dev
require_tool appstreamcli appstream

build_dir=$1
packaging_dir=$2
version=$3
id=$(app_id_of "$packaging_dir")
arch=$(dpkg --print-architecture)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! log=$(cpack --config "$build_dir/CPackConfig.cmake" -B "$out" 2>&1); then
  fail "cpack --config $build_dir/CPackConfig.cmake -B $out failed:"$'\n'"$log"
fi
deb="$out/tochka_${version}_${arch}.deb"
if [[ ! -f "$deb" ]]; then
  fail "cpack made no $(basename "$deb") but: $(find "$out" -maxdepth 1 -name '*.deb' -printf '%f ')"$'\n'"$log"
fi

# field|expected value
while IFS='|' read -r field expected; do
  expect_equal "$field" "$expected" "$(dpkg-deb -f "$deb" "$field")"
done <<TABLE
Package|tochka
Version|$version
Architecture|$arch
Section|math
TABLE

maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
  errors+=("Maintainer '$maintainer' is not 'Name <address>'")
[[ -n "$(dpkg-deb -f "$deb" Description)" ]] || errors+=("Description is empty")

# Package names only: version constraints and alternatives do not matter here.
depends=$(dpkg-deb -f "$deb" Depends)
mapfile -t depended < <(tr ',|' '\n' <<<"$depends" | sed -e 's/(.*)//' -e 's/[[:space:]]//g')
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
  fonts-liberation2 fonts-paratype libc6 libstdc++6; do
  printf '%s\n' "${depended[@]}" | grep -qxF "$needed" ||
    errors+=("Depends '$depends' lacks $needed")
done

# path inside the package|mode it must have
contents=$(dpkg-deb -c "$deb")
while IFS='|' read -r path mode; do
  line=$(awk -v path="./$path" '$6 == path' <<<"$contents")
  if [[ -z "$line" ]]; then
    errors+=("the package lacks /$path")
  else
    read -r actual_mode owner _ <<<"$line"
    expect_equal "mode of /$path" "$mode" "$actual_mode"
    expect_equal "owner of /$path" "root/root" "$owner"
  fi
done <<TABLE
usr/bin/tochka|-rwxr-xr-x
usr/share/applications/$id.desktop|-rw-r--r--
usr/share/icons/hicolor/scalable/apps/$id.svg|-rw-r--r--
usr/share/metainfo/$id.metainfo.xml|-rw-r--r--
usr/share/doc/tochka/copyright|-rw-r--r--
usr/share/man/man1/tochka.1.gz|-rw-r--r--
TABLE

# Unpacked, the package must form a tree in which AppStream finds the metainfo's
# desktop entry and icon, as a software centre would after installing it.
root="$out/root"
dpkg-deb -x "$deb" "$root"
if ! report=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1); then
  errors+=("appstreamcli validate-tree --no-net --strict on the unpacked package reported: $report")
fi

report_errors "$(basename "$deb")"
echo "OK: $(basename "$deb") depends on: $depends"
