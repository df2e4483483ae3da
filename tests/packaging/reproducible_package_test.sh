#!/usr/bin/env bash
# The package is the same bytes wherever the sources are built: the sources as
# they stand are copied to two folders of different names and depths, a second
# later for the second copy (so their file times differ too), each is built as
# `make package` builds it (the default preset, the program alone) and packed,
# and the two packages are compared byte for byte. On a difference the files
# that differ are named.
# Usage: reproducible_package_test.sh <source dir> <project version>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool dpkg-deb dpkg
require_tool git git

source_dir=$1
version=$2
arch=$(dpkg --print-architecture)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both packages take the same time for their files, as two builds of one commit do.
SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
# Two builds side by side share the machine.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

# copy_sources FOLDER: the tracked and the new files of the sources, as they
# stand, without the build folders git ignores; a tracked file deleted from the
# working tree is left out (cp cannot copy it).
copy_sources() {
  mkdir -p "$1"
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 cp --parents -t "$1" 2>/dev/null || true)
  [[ -f $1/CMakeLists.txt ]] || fail "the sources were not copied to $1"
}
# build_package FOLDER: the package of the sources in FOLDER, into FOLDER/out.
build_package() {
  (
    cd "$1"
    cmake --preset default -B build >build.log 2>&1 &&
      cmake --build build >>build.log 2>&1 &&
      cpack --config build/CPackConfig.cmake -B out >>build.log 2>&1
  ) || {
    tail -n 30 "$1/build.log" >&2
    fail "the package of the sources in $1 was not built"
  }
}

first=$work/a/tochka
second=$work/another-folder/deeper/sources
copy_sources "$first"
sleep 1.1
copy_sources "$second"
build_package "$first" &
first_build=$!
build_package "$second" &
second_build=$!
wait "$first_build" || fail "the build in $first failed"
wait "$second_build" || fail "the build in $second failed"

deb=tochka_${version}_${arch}.deb
for folder in "$first" "$second"; do
  [[ -f $folder/out/$deb ]] || fail "no $deb was made in $folder/out"
done
if ! cmp -s "$first/out/$deb" "$second/out/$deb"; then
  dpkg-deb -R "$first/out/$deb" "$work/first.contents"
  dpkg-deb -R "$second/out/$deb" "$work/second.contents"
  differing=$(diff -rq "$work/first.contents" "$work/second.contents" || true)
  fail "the packages built in $first and $second differ:"$'\n'"${differing:-(in the archive alone)}"
fi
echo "Built in two folders: sha256 $(sha256sum <"$first/out/$deb" | cut -d' ' -f1), both"
