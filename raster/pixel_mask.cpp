/*
 * Builds masks of one uniform value; both factories share a helper that clamps the size first, so
 * width, height and the number of bytes agree.
 */
#include "raster/pixel_mask.h"

#include <algorithm>
#include <cstdint>

namespace {

PixelMask Filled(std::int64_t left, std::int64_t top, int width, int height, std::uint8_t value) {
  PixelMask mask;
  mask.left = left;
  mask.top = top;
  mask.width = std::max(width, 0);
  mask.height = std::max(height, 0);
  // Widened before multiplying, since the product of two ints can overflow an int.
  mask.pixels.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height),
                     value);
  return mask;
}

}  // namespace

PixelMask PixelMask::Clear(std::int64_t left, std::int64_t top, int width, int height) {
  return Filled(left, top, width, height, 0);
}

PixelMask PixelMask::Solid(std::int64_t left, std::int64_t top, int width, int height) {
  return Filled(left, top, width, height, 1);
}
