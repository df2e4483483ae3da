#include "region_shading.h"

#include <cstdint>

void ShadeRegion(TCanvas& canvas, const RegionPixels& region, const Hollows& hollows) {
  // The usual start: just left of the vertical axis, just above the horizontal one.
  const std::int64_t seed_x = region.origin - 2;
  const std::int64_t seed_y = region.origin - 1;

  // A pixel of the region from which a fill shades a part not shaded yet.
  const auto unshaded = [&](std::int64_t x, std::int64_t y) {
    const Rgb colour = canvas.Pixel(x, y);
    return colour != clBlack && colour != canvas.BrushColor() && !hollows.Contains(x, y);
  };

  if (canvas.Contains(seed_x, seed_y) && unshaded(seed_x, seed_y)) {
    canvas.BorderFill(seed_x, seed_y, clBlack);
  }

  ForEachRowInside(region, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    for (std::int64_t x = first; x <= last; ++x) {
      if (canvas.Contains(x, y) && unshaded(x, y))
        canvas.BorderFill(x, y, clBlack);
    }
  });
}
