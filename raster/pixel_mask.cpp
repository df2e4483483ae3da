#include "raster/pixel_mask.h"

#include <algorithm>

PixelMask PixelMask::Clear(std::int64_t left, std::int64_t top, int width, int height) {
  PixelMask mask;
  mask.left = left;
  mask.top = top;
  mask.width = std::max(width, 0);
  mask.height = std::max(height, 0);
  mask.pixels.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height),
                     0);
  return mask;
}
