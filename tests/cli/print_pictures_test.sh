#!/usr/bin/env bash
# draw for paper, run from outside: the resolution every PNG records, so that it
# prints at the size of the screen's picture; the print figure as a picture and
# in vectors, PDF and SVG, at that same size; the screen plot in a PDF at its
# true size; and a picture without a point that needs none.
#
# Usage: print_pictures_test.sh PATH/TO/tochka

set -uo pipefail

# shellcheck source=../e2e/prerequisites.sh
source "$(dirname "$0")/../e2e/prerequisites.sh"
expect_arguments "PATH/TO/tochka" "$@"
require_tools "imagemagick, poppler-utils and libxml2-utils" identify pdfinfo pdffonts xmllint
program=$(realpath "$1")
readonly program
test_name=print-pictures
# shellcheck source=program_runs.sh
source "$(dirname "$0")/program_runs.sh"
run() { run_program "$tmp" 60 "$@"; }

# name|arguments|file|size in pixels|dots per inch
pictures=(
  "the plot|--scale 1 20 5 -2 3|plot.png|416x419|96"
  "the plot at 200 %|--scale 2 20 5 -2 3|plot.png|832x838|192"
  "the plot at 300 %|--scale 3 20 5 -2 3|plot.png|1248x1257|288"
  "the plot at 400 %, as BMP|--scale 4 20 5 -2 3|plot.bmp|1664x1676|384"
  "the print figure|--figure 20 5 -2 3|figure.png|400x400|96"
  "the print figure at 300 %|--figure --scale 3 20 5 -2 3|figure.png|1200x1200|288"
  "the print figure of a point far away|--figure 20 5 2147483647 -2147483648|figure.png|400x400|96"
  "the plot without a point, no point given|--no-point 20 5|plot.png|416x419|96"
  "the print figure without a point|--figure --no-point 20 5|figure.png|400x400|96"
)
for case in "${pictures[@]}"; do
  IFS='|' read -r name arguments file size dpi <<<"$case"
  read -r -a words <<<"$arguments"
  rm -f "$tmp/$file"
  run draw "${words[@]}" -o "$file"
  [[ $status -eq 0 && ! -s $tmp/err ]] || fail "$name: status $status, said '$(cat "$tmp/err")'"
  read -r got_size got_dpi < <(identify -units PixelsPerInch -format '%wx%h %x\n' "$tmp/$file")
  [[ $got_size == "$size" ]] || fail "$name: $got_size pixels, expected $size"
  [[ $(printf '%.0f' "$got_dpi") == "$dpi" ]] || fail "$name: $got_dpi dpi, expected $dpi"
done

# Without its point, a drawing is the same whatever point is named.
run draw --no-point -o bare.png 20 5
run draw --no-point -o named.png 20 5 -2 3
cmp -s "$tmp/bare.png" "$tmp/named.png" || fail "draw --no-point M R differs from draw --no-point M R X Y"
run draw --figure --no-point -o bare.pdf 20 5
run draw --figure --no-point -o named.pdf 20 5 7 -7
cmp -s "$tmp/bare.pdf" "$tmp/named.pdf" || fail "the print figure without a point depends on the point"
# Only without its point may a drawing go without X and Y.
run draw -o two.png 20 5
[[ $status -eq 2 && ! -e $tmp/two.png ]] || fail "draw M R with the point: status $status"
grep -qF "draw ждёт четыре числа M R X Y, а их 2." "$tmp/err" || fail "draw M R: said '$(cat "$tmp/err")'"

# PDF pages at the picture's true size: 400 pixels at 96 dpi are 300 points,
# the plot's 416 x 419 are 312 x 314.25, which Qt's PDF writer, sizing pages in
# whole points, makes 312 x 314; fonts embedded; the same bytes again.
# name|arguments|page size
documents=(
  "the print figure|--figure 20 5 -2 3|300 x 300 pts"
  "the print figure at 200 %|--figure --scale 2 20 5 -2 3|300 x 300 pts"
  "the plot|20 5 -2 3|312 x 314 pts"
  "the plot at 300 %|--scale 3 20 5 -2 3|312 x 314 pts"
)
for case in "${documents[@]}"; do
  IFS='|' read -r name arguments page <<<"$case"
  read -r -a words <<<"$arguments"
  run draw "${words[@]}" -o first.pdf
  [[ $status -eq 0 ]] || fail "$name as PDF: status $status, said '$(cat "$tmp/err")'"
  [[ $(pdfinfo "$tmp/first.pdf" | sed -n 's/^Page size: *//p') == "$page" ]] ||
    fail "$name as PDF: page $(pdfinfo "$tmp/first.pdf" | sed -n 's/^Page size: *//p'), expected $page"
  while read -r line; do
    [[ $line =~ \ yes\ +(yes|no)\ +(yes|no)\ +[0-9]+\ +[0-9]+$ ]] || fail "$name: font not embedded: $line"
  done < <(pdffonts "$tmp/first.pdf" | tail -n +3)
  run draw "${words[@]}" -o second.pdf
  cmp -s "$tmp/first.pdf" "$tmp/second.pdf" || fail "$name as PDF: not the same bytes twice"
done

# SVG: well-formed, at the true size in millimetres, the figure in vectors (no
# embedded image), the plot as its image.
run draw --figure -o figure.svg 20 5 -2 3
xmllint --noout "$tmp/figure.svg" 2>/dev/null || fail "the print figure's SVG is not well-formed"
grep -q 'width="105.833mm" height="105.833mm"' "$tmp/figure.svg" || fail "the print figure's SVG is not 400 px at 96 dpi"
grep -q '<image' "$tmp/figure.svg" && fail "the print figure's SVG holds an image"
grep -q '<path' "$tmp/figure.svg" || fail "the print figure's SVG holds no path"
run draw -o plot.svg 20 5 -2 3
xmllint --noout "$tmp/plot.svg" 2>/dev/null || fail "the plot's SVG is not well-formed"
grep -q '<image' "$tmp/plot.svg" || fail "the plot's SVG holds no image"

# A vector target is written all or nothing like a picture: an unusable one is
# refused with one line and leaves nothing.
run draw --figure -o missing/figure.pdf 20 5 -2 3
[[ $status -eq 2 && ! -e $tmp/missing && $(wc -l <"$tmp/err") -eq 1 ]] ||
  fail "a PDF in a missing folder: status $status, said '$(cat "$tmp/err")'"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
