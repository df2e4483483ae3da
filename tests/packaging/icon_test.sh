#!/usr/bin/env bash
# Renders the launcher icon and samples its colours at points of the plane whose
# membership in the program's region is known, so that a broken path in the SVG
# shows up as a wrong colour at a named place.
# It also checks that the PNG the package installs and the window carries, the
# SVG rendered once and kept as packaging/tochka.png, is still what the SVG
# renders to, so that an edited SVG cannot ship beside a stale PNG.
# Usage: icon_test.sh <launcher dir of the build> <the build's PNG icon>
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tool convert imagemagick

packaging_dir=$1
shipped_png=$2
id=$(app_id_of "$packaging_dir")
icon="$packaging_dir/$id.svg"
[[ -f "$icon" ]] || fail "the icon $icon named after the desktop entry is missing"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
png="$work/icon.png"
# Eight bits a channel, as the PNG the package installs.
convert -background none "$icon" "PNG32:$png" || fail "ImageMagick cannot render $icon"

size=$(identify -format '%wx%h' "$png")
[[ "$size" == 128x128 ]] || fail "$icon renders at $size instead of 128x128"

# Redo packaging/tochka.png after an edit of the SVG with
#   convert -background none packaging/tochka.svg -strip PNG32:packaging/tochka.png
differing=$(compare -metric AE "$png" "$shipped_png" null: 2>&1) || true
expect_equal "pixels of $shipped_png unlike the SVG's rendering" 0 "$differing"

# The icon puts the origin at pixel (64, 64) and draws the region with R = 44 pixels.
readonly origin=64 radius=44

colour_name() {
  local r=$1 g=$2 b=$3
  if ((r > 240 && g > 240 && b > 240)); then echo white
  elif ((r < 60 && g < 60 && b < 60)); then echo black
  elif ((r > 180 && g < 60 && b < 60)); then echo red
  elif ((r >= 190 && r <= 230 && g >= 190 && g <= 230 && b >= 190 && b <= 230)); then echo grey
  else echo "other($r,$g,$b)"
  fi
}

# place|x in % of R|y in % of R|expected colour
while IFS='|' read -r place x y expected; do
  px=$((origin + x * radius / 100))
  py=$((origin - y * radius / 100))
  rgb=$(convert "$png" -format \
    "%[fx:round(255*p{$px,$py}.r)] %[fx:round(255*p{$px,$py}.g)] %[fx:round(255*p{$px,$py}.b)]" info:)
  # shellcheck disable=SC2086 # the three channels are meant to split into words
  actual=$(colour_name $rgb)
  expect_equal "$place at ($x%R, $y%R) = pixel ($px, $py)" "$expected" "$actual"
done <<'TABLE'
inside the quarter disc|-50|50|white
upper left beyond radius R|-80|80|grey
inside the quarter ring|50|50|white
hole of the quarter ring|20|20|grey
inside the triangle|-25|-25|white
lower left beyond x + y = -R|-60|-60|grey
lower right quadrant|50|-50|grey
outline on x + y = -R|-50|-50|black
positive x axis|75|0|red
negative y axis|0|-75|red
TABLE

report_errors "$icon"
echo "OK: $icon"
