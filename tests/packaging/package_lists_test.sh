#!/usr/bin/env bash
# The three package lists, the script that installs them and the build that
# `make run` configures: `make run` installs packages-build.txt alone, `make test`
# it and packages-test.txt, `make bench` it and packages-bench.txt. A misspelt
# entry, a test framework back in the list or the build that running needs, a
# failure message that sends the reader to a list no longer holding its package,
# or a reading of the lists that drops an entry would each show only on a fresh
# machine, where the missing package breaks the build or a test.
# Usage: package_lists_test.sh <source dir>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

source_dir=$1
cd "$source_dir"
lists=(packages-build.txt packages-test.txt packages-bench.txt)

# Each line holds one Debian package name, a comment, or nothing.
for list in "${lists[@]}"; do
  [[ -f $list ]] || fail "$list is missing"
  number=0
  while IFS= read -r line; do
    number=$((number + 1))
    entry=${line%%#*}
    entry=${entry//[[:space:]]/}
    [[ -z $entry ]] && continue
    [[ $entry =~ ^[a-z0-9][a-z0-9.+-]+$ ]] || fail "$list:$number is no package name: $line"
    read -r -a words <<<"${line%%#*}"
    ((${#words[@]} == 1)) || fail "$list:$number names more than one package: $line"
  done <"$list"
done

# Whether a list holds a package as an entry of its own.
lists() { grep -Eq "^[[:space:]]*${2}[[:space:]]*(#.*)?\$" "$1"; }

# Building and running the program needs neither test framework; each is in the
# list of the command that builds what uses it.
for framework in libgtest-dev:packages-test.txt libbenchmark-dev:packages-bench.txt; do
  package=${framework%%:*}
  list=${framework#*:}
  ! lists packages-build.txt "$package" ||
    fail "packages-build.txt lists $package, which only the tests or benchmarks use"
  lists "$list" "$package" || fail "$list does not list $package"
done

# And the build that `make run` configures looks for neither: configured as the
# Makefile configures a fresh build directory, with both frameworks hidden from
# CMake, it still succeeds.
program_alone=$(mktemp -d)
trap 'rm -rf "$program_alone"' EXIT
cmake --preset default -B "$program_alone" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$program_alone/configure.log" 2>&1 ||
  fail "the program alone does not configure without GoogleTest and Google Benchmark:"$'\n'"$(tail -n 5 "$program_alone/configure.log")"

# The tests' messages that name a list name a package that list holds.
while IFS=' ' read -r list _ package; do
  lists "$list" "$package" ||
    fail "a test's message says $list lists $package, but it does not"
done < <(grep -rhoE "packages-(build|test|bench)\.txt lists [a-z0-9.+-]+" tests/ | sort -u)

# The script reads every list it is given: comments, blank lines and an entry in
# two lists are handled, and only what is not installed is named (dpkg always is).
fixture=$(mktemp -d)
trap 'rm -rf "$program_alone" "$fixture"' EXIT
printf '# first list\n\ndpkg\n  tochka-absent-one   # why it is needed\n' >"$fixture/one.txt"
printf 'tochka-absent-two\ntochka-absent-one\n' >"$fixture/two.txt"
missing=$(scripts/install-deps --print "$fixture/one.txt" "$fixture/two.txt")
[[ $missing == $'tochka-absent-one\ntochka-absent-two' ]] ||
  fail "install-deps --print named"$'\n'"$missing"$'\n'"instead of the two absent packages"

# A list that is not there stops it before anything is installed.
status=0
scripts/install-deps --print "$fixture/none.txt" 2>/dev/null || status=$?
((status == 2)) || fail "install-deps took a missing list (status $status)"
status=0
scripts/install-deps 2>/dev/null || status=$?
((status == 2)) || fail "install-deps ran without a list (status $status)"

echo "The package lists read as packages; install-deps reads them as written"
