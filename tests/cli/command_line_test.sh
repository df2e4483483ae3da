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
tmp=$(mktemp -d /tmp/tochka-command-line.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime" "$tmp/work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the program in $tmp/work with no display, standard input from $input
# (empty unless set), and records its status, output and messages.
input=/dev/null
run() {
  (
    ulimit -c 0
    cd "$tmp/work" &&
      exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
        timeout 60 "$program" "$@"
  ) <"$input" >"$tmp/out" 2>"$tmp/err"
  status=$?
}

# Cases: name|arguments|exit status|standard output, exactly (\n between lines)|a
# text standard error must hold, or "" for none at all.
inside=Принадлежит
outside="Не принадлежит"
invalid="Введены неверные данные!"
tab=$'\t'
nb=$'\xc2\xa0' # the no-break space that holds a formula on one line
reason="Точка (−2;${nb}3) лежит во II координатной четверти, где область — четверть круга радиуса R; X²${nb}+${nb}Y²${nb}=${nb}(−2)²${nb}+${nb}3²${nb}=${nb}13 и 13${nb}<${nb}25${nb}=${nb}R², значит, точка лежит внутри круга радиуса R и принадлежит области."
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
  "Qt's platform before a command|-platform offscreen check 20 5 -2 3|0|$inside|"
  "help|--help|0||"
  "short help|-h|0||"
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
  IFS='|' read -r name arguments expected_status expected_out expected_err <<<"$case"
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

# The help names every command and the installed way to open the window.
run --help
for word in "check [--explain] M R X Y" "draw [-o ФАЙЛ] M R X Y" "--version" "xvfb-run -a tochka"; do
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

# A write error is reported, with exit status 2, for one answer and for many.
for arguments in "check 20 5 -2 3" "check"; do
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
[[ -n $(ls -A "$tmp/work") ]] && fail "draw left files behind: $(ls -A "$tmp/work")"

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
grep -q "no display" "$tmp/err" && fail "-platform offscreen: $(cat "$tmp/err")"
run -platform tochka-no-such-platform
[[ $status -eq 2 ]] && grep -qF 'plugin "tochka-no-such-platform" is not installed' "$tmp/err" ||
  fail "-platform of no such platform: status $status, said '$(cat "$tmp/err")'"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every command line was answered as expected"
