/*
 * Scans the region's runs from the top and starts a fill at each pixel still unshaded; that fill
 * recolours the connected part, so later searches pass over it.
 */
#include "plot/region_shading.h"

#include <algorithm>
#include <cstdint>
#include <optional>

void ShadeRegion(TCanvas& canvas, const RegionPixels& region,
                 const std::vector<PixelMask>& walled_off) {
  // Serves as both fill colour and "already done" test, so callers set the brush first.
  const Rgb brush = canvas.BrushColor();
  const auto is_walled_off = [&](std::int64_t x, std::int64_t y) {
    return std::any_of(walled_off.begin(), walled_off.end(),
                       [&](const PixelMask& mask) { return mask.HasAt(x, y); });
  };
  ForEachRowInside(region, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    // Each column found lies on the image, so the next search's start cannot
    // overflow.
    for (std::optional<std::int64_t> x = canvas.FindPixelOtherThan(y, first, last, clBlack, brush);
         x; x = canvas.FindPixelOtherThan(y, *x + 1, last, clBlack, brush)) {
      // Skipping a pixel cannot stall the loop: the search resumes one column further either way.
      if (!is_walled_off(*x, y))
        canvas.BorderFill(*x, y, clBlack);
    }
  });
}
