#!/usr/bin/env bash
# The worksheet read back with the poppler tools, as a teacher's printer and a
# PDF reader see it: its pages and their size, its fonts, the same bytes for the
# same seed and another sheet for another, and every point's verdict in the key
# against the check command's answer to the same question.
#
# Usage: worksheet_test.sh PATH/TO/tochka

set -uo pipefail

# shellcheck source=../e2e/prerequisites.sh
source "$(dirname "$0")/../e2e/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
require_tools poppler-utils pdfinfo pdffonts pdftotext
program=$(realpath "$1")
readonly program
test_name=worksheet
# shellcheck source=program_runs.sh
source "$(dirname "$0")/program_runs.sh"
run() { run_program "$tmp" 120 "$@"; }
# in_run_environment COMMAND...: the command in $tmp, in the environment
# run_program gives the program, for the runs whose output goes elsewhere.
in_run_environment() {
  (cd "$tmp" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$tmp/runtime" "$@")
}

info() { # FILE FIELD
  pdfinfo "$1" 2>/dev/null | sed -n "s/^$2: *//p"
}

# Pages: one per variant, then one key page per variant, unless left out; A4.
pages_cases=(
  "the default sheet||4"
  "three variants|--variants 3|6"
  "without the key|--variants 3 --no-key|3"
  "one variant in large print|--variants 1 --large|2"
  "sixteen points in large print|--variants 1 --points 16 --large --no-key|1"
)
for case in "${pages_cases[@]}"; do
  IFS='|' read -r name arguments pages <<<"$case"
  read -r -a words <<<"$arguments"
  run worksheet --seed 11 "${words[@]}" -o sheet.pdf
  [[ $status -eq 0 && ! -s $tmp/err ]] || fail "$name: status $status, said '$(cat "$tmp/err")'"
  [[ $(info "$tmp/sheet.pdf" Pages) == "$pages" ]] ||
    fail "$name: $(info "$tmp/sheet.pdf" Pages) pages, expected $pages"
  [[ $(info "$tmp/sheet.pdf" "Page size") == "595 x 842 pts (A4)" ]] ||
    fail "$name: page size $(info "$tmp/sheet.pdf" "Page size")"
  [[ -z $(info "$tmp/sheet.pdf" CreationDate) ]] ||
    fail "$name: dated $(info "$tmp/sheet.pdf" CreationDate)"
  # Every font is embedded: pdffonts lists two header lines, then one per font,
  # whose "emb" column says yes.
  fonts=$(pdffonts "$tmp/sheet.pdf" | tail -n +3)
  [[ -n $fonts ]] || fail "$name: no fonts listed"
  while read -r line; do
    [[ $line =~ \ yes\ +(yes|no)\ +(yes|no)\ +[0-9]+\ +[0-9]+$ ]] || fail "$name: font not embedded: $line"
  done <<<"$fonts"
done

# The same seed gives the same bytes, to a file and to standard output; another
# seed another sheet.
run worksheet --seed 2027 -o first.pdf
run worksheet --seed 2027 -o second.pdf
cmp -s "$tmp/first.pdf" "$tmp/second.pdf" || fail "the same seed made different files"
run worksheet --seed 2027 -o -
cmp -s "$tmp/first.pdf" "$tmp/out" || fail "standard output differs from the file of the same seed"
run worksheet --seed 2028 -o other.pdf
pdftotext "$tmp/first.pdf" "$tmp/first.txt"
pdftotext "$tmp/other.pdf" "$tmp/other.txt"
cmp -s "$tmp/first.txt" "$tmp/other.txt" && fail "another seed made the same sheet"
grep -q "Лист 2027" "$tmp/first.txt" || fail "the sheet does not carry its seed"
grep -q "Принадлежит ли точка области? Отметьте точки на рисунке и запишите ответ." "$tmp/first.txt" ||
  fail "the sheet does not ask the question"

# Pages are written as they are made, not held until the sheet is whole: a
# sheet of a thousand variants, some thirty times the bytes of one of thirty,
# takes hardly more memory, on standard output and into a file alike: at most
# 4 MiB more, about half of the 7.7 MB a sheet made whole first would hold. The
# sanitizers' quarantine of freed memory is turned off, so that a sanitized
# build, whose memory grows a little more, measures within the bound too.
peak_memory() { # ARGUMENT...: the program's peak resident memory, in KiB
  in_run_environment ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0" \
    /usr/bin/python3 -c '
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True, timeout=120)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$program" "$@"
}
for output in - streamed.pdf; do
  small=$(peak_memory worksheet --seed 1 --variants 30 -o "$output")
  large=$(peak_memory worksheet --seed 1 --variants 1000 -o "$output")
  [[ -n $small && -n $large ]] || fail "-o $output: no peak memory measured"
  ((large <= small + 4096)) ||
    fail "-o $output: 1000 variants took $large KiB at the peak, 30 variants $small KiB"
done

# Without a seed, each sheet is drawn afresh and says its seed; that seed makes
# it again.
run worksheet -o drawn.pdf
pdftotext "$tmp/drawn.pdf" "$tmp/drawn.txt"
seed=$(grep -oP 'Лист \K[0-9]+' "$tmp/drawn.txt" | head -1)
run worksheet --seed "$seed" -o again.pdf
cmp -s "$tmp/drawn.pdf" "$tmp/again.pdf" || fail "the seed printed on a drawn sheet ($seed) does not make it again"

# In large print the figure's labels grow with the text: the height of the tick
# label «10» of a sheet of R = 10, in points, against the same sheet's in
# ordinary print.
label_height() {
  pdftotext -f 1 -l 1 -bbox "$tmp/$1" - |
    awk -F'"' '/>10<\/word>/ { print $8 - $4; exit }'
}
run worksheet --variants 1 --size 10 --seed 3 --no-key -o ordinary.pdf
run worksheet --variants 1 --size 10 --seed 3 --no-key --large -o large.pdf
ordinary_height=$(label_height ordinary.pdf)
large_height=$(label_height large.pdf)
[[ -n $ordinary_height && -n $large_height ]] || fail "no tick label «10» found on the sheets"
awk -v o="$ordinary_height" -v l="$large_height" 'BEGIN { exit !(l >= 1.2 * o) }' ||
  fail "the large print's tick labels are $large_height pt high, the ordinary ones $ordinary_height pt"

# The key against check, for every point of every variant, and the points of
# the key the very points the variant's page lists. check takes the smallest
# scale, valid for every size a worksheet takes. A key of many points in large
# print goes on over more than one page.
#
# check_key NAME FILE VARIANTS: the key of the sheet FILE of VARIANTS variants
# against check, and each variant's listed points those of its key.
check_key() {
  local name=$1 file=$2 variants=$3 key listed key_page size in_key x y verdict expected v
  local checked=0
  key=$(pdftotext -f $((variants + 1)) "$file" - | tr '\n\f' '  ')
  for ((v = 1; v <= variants; v++)); do
    listed=$(pdftotext -f "$v" -l "$v" "$file" - | tr '\n' ' ' |
      grep -oP 'Точки: \K.*' | grep -oP '[A-Z]\(−?[0-9]+; −?[0-9]+\)' | sort)
    key_page=$(grep -oP "Ответы\. Вариант $v, .*?(?=Ответы\. Вариант|$)" <<<"$key")
    size=$(grep -oP "Ответы\. Вариант $v, R = \K[0-9]+" <<<"$key_page")
    [[ -n $size ]] || {
      fail "$name: key page of variant $v has no size"
      continue
    }
    in_key=$(grep -oP '[A-Z]\(−?[0-9]+; −?[0-9]+\)(?= — )' <<<"$key_page" | sort)
    [[ $listed == "$in_key" ]] || fail "$name: variant $v lists '$listed', its key '$in_key'"
    while IFS=$'\t' read -r x y verdict; do
      expected=$("$program" check 10 "$size" "$x" "$y")
      [[ $verdict == "$expected" ]] ||
        fail "$name: variant $v, R = $size, ($x; $y): key says '$verdict', check '$expected'"
      checked=$((checked + 1))
    done < <(grep -oP '[A-Z]\(−?[0-9]+; −?[0-9]+\) — (Принадлежит|Не принадлежит)' <<<"$key_page" |
      sed -E 's/^[A-Z]\((−?[0-9]+); (−?[0-9]+)\) — (.*)$/\1\t\2\t\3/; s/−/-/g')
  done
  [[ $checked -gt 0 ]] || fail "$name: no verdict found in the key"
}

key_cases=(
  "sizes drawn|6|--points 16 --seed 5"
  "the largest size|2|--points 12 --size 20 --seed 9"
  "the smallest size|1|--points 16 --size 1 --seed 3"
  "large print|2|--points 16 --large --seed 4"
)
for case in "${key_cases[@]}"; do
  IFS='|' read -r name variants arguments <<<"$case"
  read -r -a words <<<"$arguments"
  run worksheet --variants "$variants" "${words[@]}" -o key.pdf
  check_key "$name" "$tmp/key.pdf" "$variants"
done

# Questions from a class file, as a spreadsheet saves it: a header naming a
# pupil's column, two pupils and two sizes, a point asked twice, a wrong line
# and a point off the figure, each said with its line. Each pupil gets a
# variant for each of their sizes, with their name on it, and the key agrees
# with check; the file from standard input and by its name make the same bytes.
printf '%s\r\n' "№;Фамилия;M;R;X;Y" "1;Иванов И.;20;5;-2;3" "2;Иванов И.;20;5;3;4" \
  "3;Петрова А.;10;8;0;-8" "4;Петрова А.;10;8;1,5;0" "5;Иванов И.;10;8;4;4" \
  "6;Петрова А.;10;8;5;-3" "7;Петрова А.;20;5;30;2" "8;Иванов И.;20;5;-2;3" \
  "9;Петрова А.;20;5;-5;0" >"$tmp/class.csv"
input=$tmp/class.csv run worksheet --class - -o class.pdf
[[ $status -eq 0 ]] || fail "class file: status $status"
expected_refusals=$(printf '%s\n' \
  "tochka: Строка 5: В поле X дробное число с запятой, а нужно целое." \
  "tochka: Строка 8: точка (30; 2) не помещается на рисунке: при R = 5 на нём X и Y от −6 до 6.")
[[ $(cat "$tmp/err") == "$expected_refusals" ]] || fail "class file: said '$(cat "$tmp/err")'"
[[ $(info "$tmp/class.pdf" Pages) == 8 ]] || fail "class file: $(info "$tmp/class.pdf" Pages) pages, expected 8"
pupils=("Иванов И." "Иванов И." "Петрова А." "Петрова А.")
for v in 1 2 3 4; do
  pdftotext -f "$v" -l "$v" "$tmp/class.pdf" - | grep -qF "Фамилия, имя: ${pupils[v - 1]}" ||
    fail "class file: variant $v is not ${pupils[v - 1]}'s"
done
points=$(pdftotext -f 1 -l 1 "$tmp/class.pdf" - | tr '\n' ' ' | grep -oP 'Точки: \K[^Т]*' | tr -s ' ')
[[ $points == "A(−2; 3), B(3; 4) " ]] || fail "class file: the first variant asks '$points'"
pdftotext "$tmp/class.pdf" - | grep -q "Лист [0-9]" && fail "class file: the sheet prints a seed"
check_key "class file" "$tmp/class.pdf" 4
run worksheet --class class.csv -o named.pdf
cmp -s "$tmp/class.pdf" "$tmp/named.pdf" || fail "class file: by its name, another sheet than from standard input"

# Without a pupils' column, one set of variants for everyone; a file that asks
# no question a sheet holds makes none.
printf 'R;X;Y\n5;1;1\n3;0;0\n5;1;1\n' >"$tmp/questions.csv"
input=$tmp/questions.csv run worksheet --class - --no-key -o shared.pdf
[[ $status -eq 0 && ! -s $tmp/err ]] || fail "shared class file: status $status, said '$(cat "$tmp/err")'"
[[ $(info "$tmp/shared.pdf" Pages) == 2 ]] || fail "shared class file: $(info "$tmp/shared.pdf" Pages) pages"
pdftotext "$tmp/shared.pdf" - | grep -qF "Фамилия, имя ____" || fail "shared class file: no line for the name"
printf 'R;X;Y\n5;40;1\n' >"$tmp/off.csv"
input=$tmp/off.csv run worksheet --class - -o off.pdf
[[ $status -eq 2 && ! -e $tmp/off.pdf ]] || fail "a class file with no question for a sheet: status $status"
grep -qF "В файле класса нет ни одного вопроса для листа." "$tmp/err" ||
  fail "a class file with no question for a sheet: said '$(cat "$tmp/err")'"
input=/dev/null
run worksheet --class missing.csv -o missing.pdf
[[ $status -eq 2 && ! -e $tmp/missing.pdf ]] || fail "a missing class file: status $status"
grep -qF "Файл класса «missing.csv» не открыть" "$tmp/err" || fail "a missing class file: said '$(cat "$tmp/err")'"

# Names where no worksheet can be written: one line, status 2, no file.
mkdir "$tmp/folder"
refusals=(
  "a missing folder|missing/лист.pdf|Лист не сохранён в файл"
  "a folder|folder|Лист не сохранён в файл"
  "an empty name||Имя файла пустое."
)
for case in "${refusals[@]}"; do
  IFS='|' read -r name target expected <<<"$case"
  run worksheet --seed 1 -o "$target"
  [[ $status -eq 2 ]] || fail "$name: status $status"
  grep -qF "$expected" "$tmp/err" || fail "$name: said '$(cat "$tmp/err")'"
  [[ $(wc -l <"$tmp/err") -eq 1 ]] || fail "$name: said more than one line"
done
[[ -z $(find "$tmp/folder" -mindepth 1) && ! -e $tmp/missing ]] || fail "a refused worksheet left a file"

# An output that takes no more, full or closed while the pages are still being
# made: one line, status 2.
in_run_environment timeout 120 "$program" worksheet --seed 1 -o - >/dev/full 2>"$tmp/err"
status=$?
[[ $status -eq 2 && $(cat "$tmp/err") == "tochka: Не удалось записать лист: на диске нет места." ]] ||
  fail "a full standard output: status $status, said '$(cat "$tmp/err")'"
in_run_environment timeout 120 "$program" worksheet --seed 1 --variants 50 -o - 2>"$tmp/err" |
  head -c 1000 >/dev/null
status=${PIPESTATUS[0]}
[[ $status -eq 2 && $(cat "$tmp/err") == "tochka: Не удалось записать лист: программа, читавшая вывод, закрыла канал." ]] ||
  fail "a reader that goes away: status $status, said '$(cat "$tmp/err")'"

# The default name.
run worksheet --seed 1
[[ $status -eq 0 && -f "$tmp/лист.pdf" ]] || fail "without -o: status $status, no лист.pdf"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
