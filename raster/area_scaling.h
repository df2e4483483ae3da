#pragma once

// Scaling a picture by a factor that need not be whole, by area: each pixel of the
// result shows the average colour of the part of the picture that it covers. A
// line one pixel wide so always covers `factor` pixels of the result in total,
// wherever it lies, where picking the nearest pixel would make some lines one
// pixel wide and others two.

#include <cstdint>
#include <vector>

struct ScaledPicture {
  int width = 0;
  int height = 0;
  // Row after row, 0xFFRRGGBB as the source.
  std::vector<std::uint32_t> pixels;
};

// The factors a picture can be scaled by: a screen's scale lies far inside.
inline constexpr double kSmallestScaleFactor = 1.0 / 64;
inline constexpr double kLargestScaleFactor = 64;

// Scales the width x height picture (row-major 0xAARRGGBB pixels; alpha is ignored
// and the result is opaque) by `factor`.
//
// A platform reports its scale as a floating-point number that stands for a
// fraction: n/120 on Wayland, a step of 1/65536 in Qt, a ratio of two DPI values
// like 7/6. The scaling works with that fraction exactly, the simplest one
// within rounding error of `factor` (or, failing one with a denominator up to
// 65536, `factor` rounded to 1/65536), so that 2.2 makes 645 pixels exactly 1419
// and not 1420. The result is ceil(width * fraction) x ceil(height * fraction)
// pixels; a last column or row that covers only part of a pixel averages what it
// does cover. A factor outside [kSmallestScaleFactor, kLargestScaleFactor], or
// not a number, gives an empty picture.
ScaledPicture ScaleByArea(const std::uint32_t* pixels, int width, int height, double factor);
