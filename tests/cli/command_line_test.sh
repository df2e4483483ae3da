#!/usr/bin/env bash
# The program run from outside with its command line, as a user or a script runs
# it, with no display in the environment: each option, each command, each exit
# status, and Qt's own options reaching Qt.
#
# Usage: command_line_test.sh PATH/TO/tochka VERSION

set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 PATH/TO/tochka VERSION" >&2
  exit 2
fi
program=$(realpath "$1")
readonly program version=$2
readonly help_file=$(dirname "$(realpath "$0")")/help.txt
test_name=command-line
# shellcheck source=program_runs.sh
source "$(dirname "$0")/program_runs.sh"
mkdir "$tmp/work"

# Runs the program in $tmp/work (program_runs.sh).
run() { run_program "$tmp/work" 60 "$@"; }

# Cases: name|arguments|exit status|standard output, exactly (\n between lines)|a
# text standard error must hold, or "" for none at all.
inside=Принадлежит
outside="Не принадлежит"
invalid="Введены неверные данные!"
tab=$'\t'
nb=$'\xc2\xa0' # the no-break space that holds a formula on one line
reason="Точка (−2;${nb}3) лежит во II координатной четверти. Здесь область — четверть круга радиуса R: X²${nb}+${nb}Y²${nb}≤${nb}R². R${nb}=${nb}5, R²${nb}=${nb}25. X²${nb}+${nb}Y²${nb}=${nb}(−2)²${nb}+${nb}3²${nb}=${nb}13. 13${nb}<${nb}25: точка внутри круга радиуса R. Точка принадлежит области."
cr=$'\r'
bom=$'\xEF\xBB\xBF'
cases=(
  "one question|check 20 5 -2 3|0|$inside|"
  "point outside|check 20 5 2 -3|1|$outside|"
  "invalid query|check 9 5 0 0|2|$invalid|"
  "text that is no number|check 20 5 abc 3|2|$invalid|"
  "negative scale and size|check -20 -5 -2 3|2|$invalid|"
  "hexadecimal and negative forms|check \$14 0x5 -x2 3|0|$inside|"
  "32-bit extremes|check 20 5 -2147483648 2147483647|1|$outside|"
  "one past the extremes|check 20 5 -2147483649 0|2|$invalid|"
  "texts after --|check -- 20 5 -2 3|0|$inside|"
  "explained question|check --explain 20 5 -2 3|0|$inside$tab$reason|"
  "explained invalid query|check --explain 9 5 0 0|2|$invalid${tab}Масштаб M меньше 10.|"
  "explained product past 200|check --explain 25 10 0 0|2|$invalid${tab}Произведение M·R${nb}=${nb}250 больше 200.|"
  "explained texts that are no numbers|check --explain 20 пять abc 2147483648|2|$invalid${tab}В поле размера R не целое число; в поле X не целое число; число в поле Y слишком велико по модулю (программа принимает числа от −2147483648 до 2147483647).|"
  "explain without check|draw --explain 20 5 -2 3|2||--explain"
  "solution without check|draw --solution 20 5 -2 3|2||--solution"
  "solution and explanation together|check --explain --solution 20 5 -2 3|2||--solution"
  "solution of an invalid query|check --solution 9 5 0 0|2|$invalid
Масштаб M меньше 10.|"
  "Qt's platform before a command|-platform offscreen check 20 5 -2 3|0|$inside|"
  "help|--help|0||"
  "short help|-h|0||"
  "help after check is a text|check --help|2||--help"
  "short version as X|check 20 5 -v 3|2|$invalid|"
  "short help as M|check -h 5 -2 3|2|$invalid|"
  "version as Y|check 20 5 -2 --version|2|$invalid|"
  "help as X, one dash|check 20 5 -help 3|2|$invalid|"
  "an option-looking text after --|check -- 20 5 --explain 3|2|$invalid|"
  "a question as a table|check --format csv 20 5 -2 3|0|$bom""M;R;X;Y;Верный ответ$cr
20;5;-2;3;$inside$cr|"
  "an invalid question as a table|check --format=csv 20 5 2,5 1|2|$bom""M;R;X;Y;Верный ответ$cr
20;5;\"2,5\";1;$invalid$cr|"
  "an unknown format|check --format xml 20 5 -2 3|2||xml"
  "a repeated option|check --explain --explain 20 5 -2 3|2||--explain"
  "draw's scale out of range|draw --scale 5 20 5 -2 3|2||--scale"
  "version|--version|0|tochka $version|"
  "short version|-v|0|tochka $version|"
  "unknown option|--frobnicate|2||frobnicate"
  "unknown option after a command|check --frobnicate 20 5 -2 3|2||frobnicate"
  "unknown command|chek 20 5 -2 3|2||chek"
  "stray argument|20|2||20"
  "too few texts|check 20 5 -2|2||check"
  "too many texts|check 20 5 -2 3 4|2||check"
  "draw without texts|draw|2||draw"
  "output without draw|check -o x.png 20 5 -2 3|2||-o"
  "output without its value|draw 20 5 -2 3 -o|2||o"
)

for case in "${cases[@]}"; do
  IFS='|' read -r -d '' name arguments expected_status expected_out expected_err <<<"$case"
  expected_err=${expected_err%$'\n'}
  read -r -a words <<<"$arguments"
  run "${words[@]}"
  if [[ $status -ne $expected_status ]]; then
    fail "$name: exit status $status, expected $expected_status"
    sed 's/^/  stderr: /' "$tmp/err" >&2
    continue
  fi
  if [[ -n $expected_out && $(cat "$tmp/out") != "$expected_out" ]]; then
    fail "$name: printed '$(cat "$tmp/out")', expected '$expected_out'"
  fi
  if [[ -z $expected_err && -s $tmp/err ]]; then
    fail "$name: wrote to stderr: $(cat "$tmp/err")"
  fi
  if [[ -n $expected_err ]]; then
    # One line, naming what is wrong and pointing at the help.
    if [[ $(wc -l <"$tmp/err") -ne 1 || $(head -c 8 "$tmp/err") != "tochka: " ]]; then
      fail "$name: stderr is not one line that starts \"tochka: \": $(cat "$tmp/err")"
    elif ! grep -qF -- "$expected_err" "$tmp/err" || ! grep -qF -- "--help" "$tmp/err"; then
      fail "$name: stderr does not name '$expected_err' and --help: $(cat "$tmp/err")"
    fi
    [[ -s $tmp/out ]] && fail "$name: printed '$(cat "$tmp/out")' as well"
  fi
done

# The one line each refused command line gets, word for word: name|arguments|the
# line after "tochka: ", which always ends pointing at the help. Every one exits 2
# and prints nothing on standard output.
usage_errors=(
  "unknown option|--frobnicate|Неизвестный параметр «frobnicate»."
  "unknown option, one dash|-frobnicate|Неизвестный параметр «frobnicate»."
  "unknown option with a value|--frob=3|Неизвестный параметр «frob»."
  "an option of letters run together|-hv|Неизвестный параметр «hv»."
  "unknown options|--aa --bb --cc|Неизвестные параметры: aa, bb, cc."
  "unknown option beside help|-h --frob|Неизвестный параметр «frob»."
  "a value for help|--help=3|Неожиданное значение после «--help»."
  "a value for short help|-h=1|Неожиданное значение после «-h»."
  "a value for version|--version=2|Неожиданное значение после «--version»."
  "a value for one of Qt's flags|-reverse=1|Неожиданное значение после «-reverse»."
  "a value error over an unknown option|--aa --help=1|Неожиданное значение после «--help»."
  "Qt's platform without its value|-platform|Отсутствует значение после «-platform»."
  "Qt's platform, two dashes, without its value|--platform|Отсутствует значение после «--platform»."
  "Qt's style without its value|-style|Отсутствует значение после «-style»."
  "a missing value over an unknown option|--aa -platform|Отсутствует значение после «-platform»."
  "unknown option after Qt's platform|-platform offscreen --bogus|Неизвестный параметр «bogus»."
  "unknown command|chek|Неизвестная команда «chek»: есть только check, draw, worksheet и practice."
  "stray number|20|Неизвестная команда «20»: есть только check, draw, worksheet и practice."
  "a negative number as the command|-2|Неизвестная команда «-2»: есть только check, draw, worksheet и practice."
  "a hexadecimal form as the command|-x1F check|Неизвестная команда «-x1F»: есть только check, draw, worksheet и practice."
  "three dashes|---help|Неизвестная команда «---help»: есть только check, draw, worksheet и practice."
  "one dash|-|Неизвестная команда «-»: есть только check, draw, worksheet и practice."
  "help after --|-- -h|Неизвестная команда «-h»: есть только check, draw, worksheet и practice."
  "-- after --|-- --|Неизвестная команда «--»: есть только check, draw, worksheet и practice."
  "too few texts|check 1 2 3|check ждёт четыре числа M R X Y или ни одного, а их 3."
  "an unknown option after check is a text|check --frobnicate 1 2 3 4|check ждёт четыре числа M R X Y или ни одного, а их 5. «--frobnicate» после check — не параметр, а текст."
  "draw's option after check is a text|check -o x 1 2 3 4|check ждёт четыре числа M R X Y или ни одного, а их 6. «-o» после check — не параметр, а текст."
  "a flag with a value is a text|check --explain=1 1 2 3 4|check ждёт четыре числа M R X Y или ни одного, а их 5. «--explain=1» после check — не параметр, а текст."
  "version as a text|check 1 2 -v|check ждёт четыре числа M R X Y или ни одного, а их 3. «-v» после check — не параметр, а текст."
  "an option-looking text after --|check -explain -- -v|check ждёт четыре числа M R X Y или ни одного, а их 1. «-v» после check — не параметр, а текст."
  "draw without texts|draw|draw ждёт четыре числа M R X Y, а их 0."
  "draw with too few texts|draw --output=a.png 1 2 3|draw ждёт четыре числа M R X Y, а их 3."
  "a misspelt option of draw|draw --o a 1 2 3 4|draw ждёт четыре числа M R X Y, а их 6. «--o» после draw — не параметр, а текст."
  "output without its value|draw 1 2 3 4 -o|После параметра -o нет значения."
  "format without its value|check --format|После параметра --format нет значения."
  "an unknown format|check --format xml|Формат ответов «xml» неизвестен: есть csv и text."
  "an unknown format joined|check --format=xml|Формат ответов «xml» неизвестен: есть csv и text."
  "scale 0|draw --scale 0 1 2 3 4|Масштаб рисунка --scale — целое число от 1 до 4, а не «0»."
  "scale 22|draw --scale 22 1 2 3 4|Масштаб рисунка --scale — целое число от 1 до 4, а не «22»."
  "an empty scale|draw --scale= 1 2 3 4|Масштаб рисунка --scale — целое число от 1 до 4, а не «»."
  "a flag repeated|check --explain --explain|Параметр --explain указан дважды."
  "a value option repeated|draw --scale 2 --scale 3 1 2 3 4|Параметр --scale указан дважды."
  "a value option repeated in its other form|draw -o a --output b 1 2 3 4|Параметр --output указан дважды."
  "worksheet with a number|worksheet 5|worksheet ждёт только параметры, без чисел, а их 1."
  "draw's option after worksheet|worksheet --scale 2|worksheet ждёт только параметры, без чисел, а их 2. «--scale» после worksheet — не параметр, а текст."
  "no variants|worksheet --variants 0|Значение --variants — целое число от 1 до 1000, а не «0»."
  "too many variants|worksheet --variants=1001|Значение --variants — целое число от 1 до 1000, а не «1001»."
  "too many points|worksheet --points 17|Значение --points — целое число от 1 до 16, а не «17»."
  "a negative seed|worksheet --seed -1|Значение --seed — целое число от 0 до 4294967295, а не «-1»."
  "a seed past 32 bits|worksheet --seed 4294967296|Значение --seed — целое число от 0 до 4294967295, а не «4294967296»."
  "a seed with a sign|worksheet --seed +5|Значение --seed — целое число от 0 до 4294967295, а не «+5»."
  "a size past the scale's limit|worksheet --size 21|Значение --size — целое число от 1 до 20, а не «21»."
  "a size with a letter|worksheet --size=5x|Значение --size — целое число от 1 до 20, а не «5x»."
  "a worksheet option repeated|worksheet --large --large|Параметр --large указан дважды."
  "a class file and a seed|worksheet --class - --seed 3|С --class варианты и точки берутся из файла класса, а --seed к нему не задаётся."
  "a class file and variants|worksheet --variants 2 --class k.csv|С --class варианты и точки берутся из файла класса, а --variants к нему не задаётся."
  "a class file without its name|worksheet --class|После параметра --class нет значения."
)
for case in "${usage_errors[@]}"; do
  IFS='|' read -r name arguments expected <<<"$case"
  read -r -a words <<<"$arguments"
  run "${words[@]}"
  [[ $status -eq 2 ]] || fail "$name: exit status $status, expected 2"
  [[ -s $tmp/out ]] && fail "$name: printed '$(cat "$tmp/out")'"
  [[ $(cat "$tmp/err") == "tochka: $expected Справка: tochka --help" ]] ||
    fail "$name: said '$(cat "$tmp/err")', expected '$expected'"
done
# Arguments that are no UTF-8, or empty, are named as the system's encoding reads them.
run ""
[[ $status -eq 2 && $(cat "$tmp/err") == "tochka: Неизвестная команда «»: есть только check, draw, worksheet и practice. Справка: tochka --help" ]] ||
  fail "an empty command: status $status, said '$(cat "$tmp/err")'"
run -a$'\xff'
[[ $status -eq 2 && $(cat "$tmp/err") == "tochka: Неизвестный параметр «a"$'\xef\xbf\xbd'"». Справка: tochka --help" ]] ||
  fail "an option that is no UTF-8: status $status, said '$(cat "$tmp/err")'"

# What each accepted command line does before any command: the help, the
# version, or the command after Qt's options and "--".
accepted=(
  "help with one dash|-help|0|help"
  "help over version|--version --help|0|help"
  "help before a command|--help check bogus|0|help"
  "help after Qt's display|-display :5 -h|0|help"
  "version with one dash|-version|0|tochka $version"
  "version by its long name's letter|--v|0|tochka $version"
  "a command after --|-- check 20 5 -2 3|0|$inside"
  "Qt's platform joined|--platform=offscreen check 20 5 -2 3|0|$inside"
  "Qt's platform twice|-platform a -platform b check 20 5 -2 3|0|$inside"
  "one of Qt's flags|-reverse check 20 5 -2 3|0|$inside"
  "check's options with one dash|check -format csv -explain 20 5 -2 3|0|$bom""M;R;X;Y;Верный ответ;Объяснение$cr"
  "check with texts only after --|check --|0|"
  "an unknown option after check is a text|check -Z 1 2 3|2|$invalid"
)
for case in "${accepted[@]}"; do
  IFS='|' read -r name arguments expected_status expected <<<"$case"
  read -r -a words <<<"$arguments"
  run "${words[@]}"
  [[ $status -eq $expected_status ]] || fail "$name: exit status $status, expected $expected_status"
  [[ -s $tmp/err ]] && fail "$name: said '$(cat "$tmp/err")'"
  if [[ $expected == help ]]; then
    cmp -s "$tmp/out" "$help_file" || fail "$name: printed other than the help"
  else
    [[ $(head -n 1 "$tmp/out") == "$expected" ]] || fail "$name: printed '$(head -n 1 "$tmp/out")'"
  fi
done

# The help, byte for byte.
run --help
cmp -s "$tmp/out" "$help_file" || fail "help: differs from $help_file: $(diff "$help_file" "$tmp/out" | head -5)"

# The help names every command and the installed way to open the window.
run --help
for word in "check [--explain] [--format csv] M R X Y" "draw [-o ФАЙЛ] [--scale N] [--figure] [--no-point] M R X Y" \
  "worksheet [-o ФАЙЛ] [--variants K] [--points N] [--seed S] [--size R]" \
  "--version" "xvfb-run -a tochka"; do
  grep -qF -- "$word" "$tmp/out" || fail "help: does not mention '$word'"
done

# Questions from standard input, one answer a line, in order.
printf '20 5 -2 3\n\n20;5;2;-3\n9, 5, 0, 0\n20\t5\t-2\t3' >"$tmp/questions"
input=$tmp/questions run check
input=/dev/null
expected=$(printf '%s\n' "$inside" "$invalid" "$outside" "$invalid" "$inside")
[[ $status -eq 0 ]] || fail "batch: exit status $status, expected 0"
[[ $(cat "$tmp/out") == "$expected" ]] || fail "batch: answered '$(cat "$tmp/out")'"
[[ -s $tmp/err ]] && fail "batch: wrote to stderr: $(cat "$tmp/err")"

# The same questions explained: a reason after each answer, why the point lies
# where it does or why the line makes no question.
input=$tmp/questions run check --explain
input=/dev/null
[[ $status -eq 0 ]] || fail "explained batch: exit status $status, expected 0"
[[ $(sed -n 1p "$tmp/out") == "$inside$tab$reason" ]] ||
  fail "explained batch: first answer '$(sed -n 1p "$tmp/out")'"
[[ $(sed -n 2p "$tmp/out") == "$invalid${tab}Поле масштаба M пустое; поле размера R пустое; поле X пустое; поле Y пустое." ]] ||
  fail "explained batch: an empty line answered '$(sed -n 2p "$tmp/out")'"
[[ $(sed -n 4p "$tmp/out") == "$invalid${tab}Масштаб M меньше 10." ]] ||
  fail "explained batch: a scale below 10 answered '$(sed -n 4p "$tmp/out")'"
[[ $(sed -n 3p "$tmp/out") == "$outside$tab"* ]] ||
  fail "explained batch: third answer '$(sed -n 3p "$tmp/out")' has no reason"
[[ $(wc -l <"$tmp/out") -eq 5 ]] || fail "explained batch: $(wc -l <"$tmp/out") lines, expected 5"

# The solution of one question: the verdict, then one inequality a line, each
# with the point substituted and marked, and the conclusion naming what fails.
run check --solution 20 5 3 0
[[ $status -eq 1 ]] || fail "solution: exit status $status, expected 1"
[[ $(sed -n 1p "$tmp/out") == "$outside" ]] || fail "solution: first line '$(sed -n 1p "$tmp/out")'"
for line in "Точка (3; 0), R = 5, R² = 25, R²/4 = 6,25." "  y > 0: 0 > 0 — неверно" \
  "  x² + y² ≥ R²/4: 3² + 0² = 9 ≥ 6,25 — верно" "  x + y ≥ −R: 3 + 0 = 3 ≥ −5 — верно" \
  "Ответ: точка не принадлежит области: ни одна из трёх систем не выполнена (в системе II неверно x < 0, в системе I неверно y > 0, в системе III неверно x ≤ 0)."; do
  grep -qxF -- "$line" "$tmp/out" || fail "solution: no line '$line' in: $(cat "$tmp/out")"
done
[[ $(grep -c -- " — \(не\)\?верно$" "$tmp/out") -eq 10 ]] ||
  fail "solution: $(grep -c -- " — \(не\)\?верно$" "$tmp/out") inequality lines, expected 10"

# With questions from standard input the solution follows each answer on its
# line, and in a table it fills a column of its own.
input=$tmp/questions run check --solution
[[ $status -eq 0 ]] || fail "batch solution: exit status $status, expected 0"
[[ $(wc -l <"$tmp/out") -eq 5 ]] || fail "batch solution: $(wc -l <"$tmp/out") lines, expected 5"
[[ $(sed -n 1p "$tmp/out") == "$inside${tab}система II: x < 0: −2 < 0 — верно, "*"Ответ: точка принадлежит области: выполнена система II." ]] ||
  fail "batch solution: first answer '$(sed -n 1p "$tmp/out")'"
input=$tmp/questions run check --solution --format csv
input=/dev/null
[[ $(sed -n 1p "$tmp/out") == "${bom}M;R;X;Y;Верный ответ;Решение$cr" ]] ||
  fail "csv solution: header '$(sed -n 1p "$tmp/out")'"
[[ $(sed -n 2p "$tmp/out") == "20;5;-2;3;$inside;\"система II: "*"выполнена система II.\"$cr" ]] ||
  fail "csv solution: first row '$(sed -n 2p "$tmp/out")'"

# A write error is reported, with exit status 2, for one answer and for many.
for arguments in "check 20 5 -2 3" "check" "check --solution 20 5 -2 3"; do
  read -r -a words <<<"$arguments"
  input=$tmp/questions run "${words[@]}" >/dev/null
  (cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "${words[@]}" \
    <"$tmp/questions" >/dev/full 2>"$tmp/err")
  status=$?
  [[ $status -eq 2 ]] || fail "$arguments into a full disk: exit status $status, expected 2"
  [[ $(head -c 8 "$tmp/err") == "tochka: " ]] ||
    fail "$arguments into a full disk: no message: $(cat "$tmp/err")"
done

# A reader that stops early is a write error too.
yes "20 5 -2 3" | head -n 200000 >"$tmp/many-questions"
(
  cd "$tmp/work" || exit 99
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" check <"$tmp/many-questions" \
    2>"$tmp/err" | head -c 1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
status=$?
[[ $status -eq 2 && $(head -c 8 "$tmp/err") == "tochka: " ]] ||
  fail "check into a closed pipe: status $status, said '$(cat "$tmp/err")'"

# draw writes a PNG picture, to the default file, to a named one or to standard
# output; invalid texts write no file.
png_size() {
  identify -format '%wx%h' "$1" 2>/dev/null
}
run draw 20 5 -2 3
[[ $status -eq 0 && $(png_size "$tmp/work/график.png") == 416x419 ]] ||
  fail "draw to the default file: status $status, picture $(png_size "$tmp/work/график.png")"
run draw -o "$tmp/named.png" 10 20 -5 5
[[ $status -eq 0 && $(png_size "$tmp/named.png") == 416x419 ]] ||
  fail "draw -o FILE: status $status, picture $(png_size "$tmp/named.png")"
run draw -o - 20 5 -2 3
[[ $status -eq 0 && $(png_size "$tmp/out") == 416x419 ]] ||
  fail "draw -o -: status $status, picture $(png_size "$tmp/out")"
rm -f "$tmp/work/график.png"
for texts in "9 5 0 0" "20 5 abc 3" "20 5 -2"; do
  read -r -a words <<<"$texts"
  run draw -o "$tmp/refused.png" "${words[@]}"
  [[ $status -eq 2 ]] || fail "draw $texts: exit status $status, expected 2"
  [[ -e $tmp/refused.png || -e $tmp/work/график.png ]] && fail "draw $texts: wrote a file"
done
run draw -o "$tmp/refused.png" 9 5 0 0
[[ $(cat "$tmp/err") == "tochka: $invalid" ]] ||
  fail "draw of invalid texts: said '$(cat "$tmp/err")', expected the error caption's text"
run draw -o "$tmp/no-such-folder/x.png" 20 5 -2 3
[[ $status -eq 2 && $(head -c 8 "$tmp/err") == "tochka: " ]] ||
  fail "draw into a missing folder: status $status, said '$(cat "$tmp/err")'"
# A symbolic link that leads round in a circle is refused with its cause, and
# stays a link: written as it stands, it would be replaced by a file.
ln -s "$tmp/loop.png" "$tmp/loop.png"
run draw -o "$tmp/loop.png" 20 5 -2 3
[[ $status -eq 2 && $(cat "$tmp/err") == *"ведёт по кругу"* ]] ||
  fail "draw into a link to itself: status $status, said '$(cat "$tmp/err")'"
[[ -L $tmp/loop.png ]] || fail "draw replaced a link to itself by a file"
rm -f "$tmp/loop.png"
[[ -n $(ls -A "$tmp/work") ]] && fail "draw left files behind: $(ls -A "$tmp/work")"

# The help and the version into a full disk: said, with a non-zero status.
for option in --help --version; do
  (cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" $option \
    >/dev/full 2>"$tmp/err")
  status=$?
  [[ $status -ne 0 && $(wc -l <"$tmp/err") -eq 1 && $(head -c 8 "$tmp/err") == "tochka: " ]] ||
    fail "$option into a full disk: status $status, said '$(cat "$tmp/err")'"
  grep -q "места" "$tmp/err" || fail "$option into a full disk: no cause in '$(cat "$tmp/err")'"
done

# Spreadsheet exports on standard input: UTF-16 with tabs, a byte-order mark
# and CR line ends, each answered line by line.
printf '20\t5\t-2\t3\r\n20\t5\t2,5\t1\r\n' | iconv -f UTF-8 -t UTF-16 >"$tmp/unicode.txt"
input=$tmp/unicode.txt run check
input=/dev/null
[[ $status -eq 0 && $(cat "$tmp/out") == "$inside"$'\n'"$invalid" ]] ||
  fail "UTF-16 export: status $status, answered '$(cat "$tmp/out")'"
printf '\xEF\xBB\xBF20;5;-2;3\r20;5;2;-3\r' >"$tmp/mac.csv"
input=$tmp/mac.csv run check --format csv
input=/dev/null
[[ $status -eq 0 && $(cat "$tmp/out") == "$bom"M\;R\;X\;Y\;"Верный ответ$cr"$'\n'20\;5\;-2\;3\;"$inside$cr"$'\n'20\;5\;2\;-3\;"$outside$cr" ]] ||
  fail "a table of a Macintosh export: status $status, wrote '$(cat "$tmp/out")'"

# draw's pictures: enlarged, in the format of the suffix, without the point.
# The picture's pixels as a checksum; a picture that cannot be read never
# matches another.
pixels() {
  local sum
  sum=$(convert "$1" -depth 8 rgb:- 2>/dev/null | md5sum)
  [[ $sum == d41d8cd98f00b204e9800998ecf8427e* ]] && sum="no pixels in $1"
  echo "$sum"
}
run draw -o "$tmp/one.png" 20 5 -2 3
run draw --scale 2 -o "$tmp/two.png" 20 5 -2 3
[[ $status -eq 0 && $(png_size "$tmp/two.png") == 832x838 ]] ||
  fail "draw --scale 2: status $status, picture $(png_size "$tmp/two.png")"
convert "$tmp/one.png" -sample 200% "$tmp/one-doubled.png"
[[ $(pixels "$tmp/two.png") == $(pixels "$tmp/one-doubled.png") ]] ||
  fail "draw --scale 2 is not the picture with every pixel doubled"
run draw --scale 4 -o "$tmp/four.png" 20 5 -2 3
[[ $status -eq 0 && $(png_size "$tmp/four.png") == 1664x1676 ]] ||
  fail "draw --scale 4: status $status, picture $(png_size "$tmp/four.png")"
magic() {
  head -c "$2" "$1" | od -An -tx1 | tr -d ' \n'
}
for case in "x.png|89504e47" "x.PNG|89504e47" "x.bmp|424d" "x.ppm|5036" "x.xpm|2f2a2058504d" \
  "no-suffix|89504e47"; do
  IFS='|' read -r file expected <<<"$case"
  run draw -o "$tmp/$file" 20 5 -2 3
  [[ $status -eq 0 && $(magic "$tmp/$file" $((${#expected} / 2))) == "$expected" ]] ||
    fail "draw -o $file: status $status, starts $(magic "$tmp/$file" 4)"
  [[ $(png_size "$tmp/$file") == 416x419 ]] || fail "draw -o $file: $(png_size "$tmp/$file")"
done
run draw --no-point -o "$tmp/no-point.png" 20 5 -2 3
[[ $status -eq 0 && ! -s $tmp/out && ! -s $tmp/err ]] ||
  fail "draw --no-point: status $status, said '$(cat "$tmp/out" "$tmp/err")'"
# The point far off the picture leaves no trace, so the picture without the
# point is the same.
run draw -o "$tmp/far.png" 20 5 1000 1000
[[ $(pixels "$tmp/no-point.png") == $(pixels "$tmp/far.png") ]] ||
  fail "draw --no-point: the picture is not the region without the point"
[[ $(pixels "$tmp/no-point.png") != $(pixels "$tmp/one.png") ]] ||
  fail "draw --no-point: the point is still drawn"

# Targets no picture can be written to: one line, exit status 2 at once, and no
# file, partial or temporary, left behind.
mkdir "$tmp/targets" "$tmp/targets/folder"
mkfifo "$tmp/targets/fifo"
for case in "an empty name|" "a name that is no UTF-8|"$'\xff'".png" "a folder|folder" \
  "a FIFO|fifo" "a full disk|/dev/full" "an unknown suffix|x.tochka" \
  "a missing folder|missing/x.png"; do
  IFS='|' read -r name file <<<"$case"
  [[ -n $file && $file != /* ]] && file=$tmp/targets/$file
  before=$(ls -A "$tmp/targets")
  run draw -o "$file" 20 5 -2 3
  [[ $status -eq 2 ]] || fail "draw to $name: exit status $status, expected 2"
  [[ $(wc -l <"$tmp/err") -eq 1 && $(head -c 8 "$tmp/err") == "tochka: " ]] ||
    fail "draw to $name: said '$(cat "$tmp/err")'"
  [[ $(ls -A "$tmp/targets") == "$before" ]] || fail "draw to $name: left $(ls -A "$tmp/targets")"
  [[ -s $tmp/out ]] && fail "draw to $name: printed '$(cat "$tmp/out")'"
done
[[ -n $(ls -A "$tmp/targets/folder") ]] && fail "draw wrote into the folder named as its target"
(cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" draw -o - 20 5 -2 3 \
  >/dev/full 2>"$tmp/err")
status=$?
[[ $status -eq 2 ]] && grep -q "места" "$tmp/err" ||
  fail "draw -o - into a full disk: status $status, said '$(cat "$tmp/err")'"

# Qt's own options reach Qt: with -platform the window needs no display variable
# and opens offscreen (it is still running when the time is up), and a platform
# that does not exist is Qt's to refuse.
(
  cd "$tmp/work" &&
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
      timeout 5 "$program" -platform offscreen
) </dev/null >"$tmp/out" 2>"$tmp/err"
status=$?
[[ $status -eq 124 ]] || fail "-platform offscreen: exit status $status, expected a running window"
grep -q "не задан дисплей" "$tmp/err" && fail "-platform offscreen: $(cat "$tmp/err")"
run -platform tochka-no-such-platform
[[ $status -eq 2 ]] && grep -qF 'не установлен модуль платформы Qt "tochka-no-such-platform"' "$tmp/err" ||
  fail "-platform of no such platform: status $status, said '$(cat "$tmp/err")'"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every command line was answered as expected"
