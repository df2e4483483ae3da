#!/usr/bin/env bash
# Builds the Debian package with cpack into a scratch directory (the build tree
# keeps no trace of it) and inspects the control fields and the contents with
# dpkg-deb: the name and version, the dependencies that bring Qt and the fonts,
# the recommended Wayland plugin, the launcher files under /usr, which AppStream
# must be able to tie together, the changelog and the manual page. Debian's
# lintian must then find nothing to warn about. The package is built a second
# time, later: the two are the same bytes, every file time that of the last
# commit.
# Usage: package_test.sh <build dir> <launcher dir of the build> <project version> <source dir>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool dpkg-deb dpkg
require_tool dpkg-shlibdeps dpkg-dev
require_tool appstreamcli appstream
require_tool lintian lintian

build_dir=$1
packaging_dir=$2
version=$3
source_dir=$4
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

# The same bytes again, built after the clock has moved on by a second or more
# (file times in the package are whole seconds).
sleep 1.1
mkdir "$out/again"
if ! log=$(cpack --config "$build_dir/CPackConfig.cmake" -B "$out/again" 2>&1); then
  fail "the second cpack --config $build_dir/CPackConfig.cmake -B $out/again failed:"$'\n'"$log"
fi
again="$out/again/$(basename "$deb")"
first_sum=$(sha256sum <"$deb" | cut -d' ' -f1)
again_sum=$(sha256sum <"$again" | cut -d' ' -f1)
cmp -s "$deb" "$again" ||
  errors+=("two packages from the same build differ: sha256 $first_sum and $again_sum")
echo "Built twice: sha256 $first_sum and $again_sum"
# Every time in the package, of the archive's members and of the files in
# them, is the time of the last commit (when the sources have git history).
if commit_time=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null); then
  members="$out/members"
  mkdir "$members"
  (cd "$members" && ar x "$deb")
  times=$(
    # The first member's header: 8 bytes of magic, 16 of name, then the time.
    tail -c +25 "$deb" | head -c 12 | tr -d ' '
    echo
    for member in "$members"/control.tar.* "$members"/data.tar.*; do
      tar -t -v --full-time -f "$member" | awk '{ print $4 " " $5 }' |
        while read -r when; do date -u -d "$when UTC" +%s; done
    done
  )
  times=$(sort -u <<<"$times")
  [[ $times == "$commit_time" ]] ||
    errors+=("file times in the package: $(tr '\n' ' ' <<<"$times")but the last commit's is $commit_time")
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
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 fonts-paratype libc6 \
  libstdc++6; do
  printf '%s\n' "${depended[@]}" | grep -qxF "$needed" ||
    errors+=("Depends '$depends' lacks $needed")
done
# Only a VNC and a touch plugin are in qt6-qpa-plugins; the X11 one comes with
# libqt6gui6.
printf '%s\n' "${depended[@]}" | grep -qxF qt6-qpa-plugins &&
  errors+=("Depends '$depends' names qt6-qpa-plugins, which the program does not use")
recommends=$(dpkg-deb -f "$deb" Recommends)
tr ',|' '\n' <<<"$recommends" | sed -e 's/(.*)//' -e 's/[[:space:]]//g' | grep -qxF qt6-wayland ||
  errors+=("Recommends '$recommends' lacks qt6-wayland")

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
usr/share/applications/$id.Practice.desktop|-rw-r--r--
usr/share/icons/hicolor/scalable/apps/$id.svg|-rw-r--r--
usr/share/metainfo/$id.metainfo.xml|-rw-r--r--
usr/share/doc/tochka/copyright|-rw-r--r--
usr/share/doc/tochka/changelog.gz|-rw-r--r--
usr/share/man/man1/tochka.1.gz|-rw-r--r--
TABLE

# Unpacked, the package must form a tree in which AppStream finds the metainfo's
# desktop entry and icon, as a software centre would after installing it.
root="$out/root"
dpkg-deb -x "$deb" "$root"
if ! report=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1); then
  errors+=("appstreamcli validate-tree --no-net --strict on the unpacked package reported: $report")
fi

# The executable is hardened as Debian builds it and stripped: relocations
# resolved at start and read-only afterwards, the stack protector in use, and no
# symbol table or debug information left. Whether a fortified libc call shows in
# the binary depends on the code calling one that can be checked (this program's
# code calls none, which is why lintian notes hardening-no-fortify-functions), so
# the build's compile commands are checked for _FORTIFY_SOURCE instead.
binary="$root/usr/bin/tochka"
dynamic=$(readelf --dynamic "$binary")
grep -qE 'FLAGS.*(BIND_NOW|NOW)' <<<"$dynamic" || errors+=("/usr/bin/tochka is not linked with -z now")
# (Each output is read whole first: grep -q would stop reading early, and the
# writer's broken pipe would fail the pipeline.)
headers=$(readelf --program-headers "$binary")
grep -q GNU_RELRO <<<"$headers" || errors+=("/usr/bin/tochka is not linked with -z relro")
symbols=$(readelf --dyn-syms --wide "$binary")
grep -q '__stack_chk_fail' <<<"$symbols" || errors+=("/usr/bin/tochka has no stack protector")
sections=$(readelf --sections --wide "$binary")
grep -qE '\.symtab|\.debug_' <<<"$sections" && errors+=("/usr/bin/tochka is not stripped")
unhardened=$(grep -oE '"command": "[^"]*"' "$build_dir/compile_commands.json" |
  grep -E ' /[^ ]*/(app|ui|plot|logic|raster)/[^ ]*\.cpp' |
  grep -vcE -- '-D_FORTIFY_SOURCE=[0-9].*-fstack-protector-strong|-fstack-protector-strong.*-D_FORTIFY_SOURCE=[0-9]' || true)
[[ $unhardened == 0 ]] ||
  errors+=("$unhardened of the program's sources compile without _FORTIFY_SOURCE and the stack protector")

# lintian, as Debian's archive runs it: any error or warning fails. Its full
# report, notes included, is shown either way.
lintian_status=0
lintian_report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || lintian_status=$?
echo "lintian $(basename "$deb"):"
echo "${lintian_report:-(nothing to report)}"
((lintian_status == 0)) || errors+=("lintian found errors or warnings (status $lintian_status)")

report_errors "$(basename "$deb")"
echo "OK: $(basename "$deb") depends on: $depends; recommends: $recommends"
