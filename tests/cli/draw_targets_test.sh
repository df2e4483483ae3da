#!/usr/bin/env bash
# draw -o against a table of targets, each on the machine's file system and on
# a stand-in that has no unnamed temporary files (vfat, many FUSE mounts, NFS),
# preloaded into the program: names at and past the file system's limit in
# ASCII and Cyrillic, the attributes of a replaced file, hard links, links to
# other suffixes, each suffix, descriptors' paths, and a save ended by a signal.
# After every case the folder holds nothing of the save's own. Owners and groups
# need root, as CI runs.
#
# Usage: draw_targets_test.sh PATH/TO/tochka PATH/TO/file_system_stand_in.so

set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 PATH/TO/tochka PATH/TO/file_system_stand_in.so" >&2
  exit 2
fi
program=$(realpath "$1")
stand_in=$(realpath "$2")
readonly program stand_in
test_name=draw-targets
# shellcheck source=program_runs.sh
source "$(dirname "$0")/program_runs.sh"
folder=$tmp/targets
mkdir "$folder"

# Each failure names the file system it came on.
fail() {
  echo "FAIL ($file_system): $*" >&2
  failures=$((failures + 1))
}

# The file system the program sees: "unnamed temporaries" as it is, or
# "named temporaries only" through the stand-in. A sanitized program takes the
# preloaded stand-in after its own run-time library.
file_system="unnamed temporaries"
run() {
  program_environment=()
  if [[ $file_system == "named temporaries only" ]]; then
    program_environment=(LD_PRELOAD="$stand_in" TOCHKA_NO_UNNAMED_TEMPORARIES=1
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
  fi
  program_environment+=("${extra_environment[@]}")
  run_program "$folder" 60 draw "$@" 20 5 -2 3
}
extra_environment=()

magic() { head -c "$2" "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
png=89504e47
# Every name in the folder, hidden ones too.
listing() { find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' '; }
expect_listing() {
  [[ $(listing) == "$2" ]] || fail "$1: the folder holds '$(listing)', expected '$2'"
}
clear_folder() { find "$folder" -mindepth 1 -delete; }

# written CASE NAME: the save succeeded and NAME holds a PNG.
written() {
  [[ $status -eq 0 && ! -s $tmp/err && $(magic "$folder/$2" 4) == "$png" ]] ||
    fail "$1: status $status, said '$(cat "$tmp/err")', file starts $(magic "$folder/$2" 4)"
}
# refused CASE TEXT: the save was refused in one line that holds TEXT.
refused() {
  if [[ $status -ne 2 || $(wc -l <"$tmp/err") -ne 1 ]] || ! grep -qF -- "$2" "$tmp/err"; then
    fail "$1: status $status, said '$(cat "$tmp/err")', expected '$2'"
  fi
}

a() { printf "%$1s" "" | tr ' ' a; }
ya() { local i text=""; for ((i = 0; i < $1; ++i)); do text+=я; done; printf '%s' "$text"; }
too_long="имя файла длиннее, чем допускает файловая система"
possible="можно .png, .bmp, .ppm, .xpm."

check_targets() {
  # Names at the limit, written and then replaced; past it, refused.
  for case in "ASCII, 255 bytes|$(a 251).png|ok" "Cyrillic, 255 bytes|$(ya 125)a.png|ok" \
    "ASCII, 256 bytes|$(a 252).png|long" "Cyrillic, 256 bytes|$(ya 126).png|long" \
    "ASCII, 4000 bytes|$(a 3996).png|long" "Cyrillic, 4000 bytes|$(ya 1998).png|long"; do
    IFS='|' read -r label name outcome <<<"$case"
    for save in first second; do
      run -o "$name"
      if [[ $outcome == ok ]]; then
        written "$label, $save save" "$name"
        expect_listing "$label, $save save" "$name "
      else
        refused "$label, $save save" "$too_long"
        expect_listing "$label, $save save" ""
      fi
    done
    clear_folder
  done

  # Each suffix: those that keep the picture whole are written, the others
  # refused with the list of what is possible.
  for case in "x.png|89504e47" "x.bmp|424d" "x.ppm|5036" "x.xpm|2f2a2058504d" "x|89504e47"; do
    IFS='|' read -r name expected <<<"$case"
    run -o "$name"
    [[ $status -eq 0 && $(magic "$folder/$name" $((${#expected} / 2))) == "$expected" ]] ||
      fail "$name: status $status, said '$(cat "$tmp/err")', starts $(magic "$folder/$name" 6)"
    expect_listing "$name" "$name "
    clear_folder
  done
  for suffix in jpg jpeg JPG ico cur pbm pgm xbm tochka; do
    run -o "x.$suffix"
    refused ".$suffix" "Расширение «.$suffix» не называет формат"
    refused ".$suffix" "$possible"
    expect_listing ".$suffix" ""
  done

  # Links: the format is that of the name finally written.
  ln -s x.jpg "$folder/x.png"
  run -o x.png
  refused "a link .png to .jpg" "Ссылка ведёт в файл «$folder/x.jpg»."
  expect_listing "a link .png to .jpg" "x.png "
  clear_folder
  ln -s x.png "$folder/x.jpg"
  run -o x.jpg
  written "a link .jpg to .png" x.png
  [[ -L $folder/x.jpg ]] || fail "a link .jpg to .png: the link is no longer a link"
  expect_listing "a link .jpg to .png" "x.jpg x.png "
  clear_folder

  # A replaced file keeps its mode, owner and group; a read-only file and a file
  # with another name stay as they were.
  for case in "mode 0640|0640|root:root|ok" "mode 0604|0604|root:root|ok" \
    "group nogroup|0664|root:nogroup|ok" "owner nobody|0666|nobody:nogroup|ok" \
    "read-only 0444|0444|root:root|Файл «$folder/keep.png» доступен только для чтения." \
    "a hard link|0644|root:root|есть и другие имена (жёсткие ссылки: 2)"; do
    IFS='|' read -r label mode owner outcome <<<"$case"
    # Without root, the file stays this user's, and other owners are not tried.
    if ((EUID != 0)); then
      [[ $owner == root:root ]] || { echo "skipped ($label): needs root, as CI runs"; continue; }
      owner=""
    fi
    printf 'older' >"$folder/keep.png"
    [[ -z $owner ]] || chown "$owner" "$folder/keep.png"
    chmod "$mode" "$folder/keep.png"
    expected="keep.png "
    if [[ $label == "a hard link" ]]; then
      ln "$folder/keep.png" "$folder/other-name"
      expected="keep.png other-name "
    fi
    before=$(stat -c '%a %U:%G %i' "$folder/keep.png")
    run -o keep.png
    if [[ $outcome == ok ]]; then
      written "$label" keep.png
      [[ $(stat -c '%a %U:%G' "$folder/keep.png") == "${before% *}" ]] ||
        fail "$label: was '${before% *}', became '$(stat -c '%a %U:%G' "$folder/keep.png")'"
    else
      refused "$label" "$outcome"
      [[ $(cat "$folder/keep.png") == older && $(stat -c '%a %U:%G %i' "$folder/keep.png") == "$before" ]] ||
        fail "$label: the older file changed"
    fi
    expect_listing "$label" "$expected"
    clear_folder
  done

  # Descriptors' paths: written where they lead to a file, refused under their
  # own name where they lead to a pipe; standard output goes by "-".
  (cd "$folder" && exec env -u DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" timeout 60 "$program" \
    draw -o /proc/self/fd/1 20 5 -2 3 2>"$tmp/err" | cat >/dev/null)
  status=$?
  [[ $status -eq 2 ]] && grep -qF "«/proc/self/fd/1» — это не обычный файл" "$tmp/err" ||
    fail "/proc/self/fd/1 to a pipe: status $status, said '$(cat "$tmp/err")'"
  printf 'older' >"$tmp/stdout.png"
  (cd "$folder" && exec env -u DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" timeout 60 "$program" \
    draw -o /proc/self/fd/1 20 5 -2 3 2>"$tmp/err" >"$tmp/stdout.png")
  status=$?
  [[ $status -eq 0 && $(magic "$tmp/stdout.png" 4) == "$png" ]] ||
    fail "/proc/self/fd/1 to a file: status $status, said '$(cat "$tmp/err")'"
  run -o -
  [[ $status -eq 0 && $(magic "$tmp/out" 4) == "$png" ]] || fail "-o -: status $status"
  expect_listing "descriptors' paths" ""

  # A signal once the picture is written, before it takes the name: the
  # program ends by it, the older file stays whole and nothing is beside it.
  for signal_number in 1 2 15; do
    printf 'older' >"$folder/keep.png"
    extra_environment=("TOCHKA_SIGNAL_AT_FSYNC=$signal_number" LD_PRELOAD="$stand_in"
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
    run -o keep.png
    extra_environment=()
    [[ $status -eq $((128 + signal_number)) ]] ||
      fail "signal $signal_number: exit status $status, said '$(cat "$tmp/err")'"
    [[ $(cat "$folder/keep.png") == older ]] || fail "signal $signal_number: the older file changed"
    expect_listing "signal $signal_number" "keep.png "
    clear_folder
  done
}

check_targets
file_system="named temporaries only"
check_targets

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every target was written or refused as expected"
