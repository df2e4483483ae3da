#include "raster/border_fill.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "raster/span_fill.h"

void BorderFill(std::uint32_t* pixels, int width, int height, std::int64_t x, std::int64_t y,
                std::uint32_t border, std::uint32_t brush) {
  SpanFill fill;
  BorderFill(fill, pixels, width, height, x, y, border, brush);
}

void BorderFill(SpanFill& fill, std::uint32_t* pixels, int width, int height, std::int64_t x,
                std::int64_t y, std::uint32_t border, std::uint32_t brush) {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return;
  }
  // The traversal remembers the painted pixels apart from their colour, so a
  // brush equal to the border or to any other colour can never make the fill
  // come back. The lambdas hold copies of what they read, which the
  // traversal's stores to its mask cannot be taken to change.
  fill.Fill(
      width, height, static_cast<int>(x), static_cast<int>(y),
      [pixels, border](std::size_t pixel) { return pixels[pixel] != border; },
      [pixels, brush](std::size_t first, std::size_t last) {
        std::fill(pixels + first, pixels + last + 1, brush);
      });
}
