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

// Scales the width x height picture (row-major 0xAARRGGBB pixels; alpha is ignored
// and the result is opaque) by `factor` > 0. The result is ceil(width * factor) x
// ceil(height * factor) pixels; a last column or row that covers only part of a
// pixel averages what it does cover.
ScaledPicture ScaleByArea(const std::uint32_t* pixels, int width, int height, double factor);
