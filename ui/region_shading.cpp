#include "region_shading.h"

#include <algorithm>
#include <cmath>

#include "plot_geometry.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;
// The usual start: just left of the vertical axis, just above the horizontal one.
constexpr std::int64_t kSeedX = kOrigin - 2;
constexpr std::int64_t kSeedY = kOrigin - 1;

// The largest k >= 0 with k * k <= n, for 0 <= n < 2^52.
std::int64_t IntegerSquareRoot(std::int64_t n) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (root * root > n)
    --root;
  while ((root + 1) * (root + 1) <= n)
    ++root;
  return root;
}

// Calls visit(y, first, last) for every row of pixels inside the region's outline,
// by the same rules the raster draws the outline with: in the upper half, the
// pixels within the large circle, left of the vertical axis or outside the small
// circle (so the vertical axis between the circles belongs); below, the triangle
// left of the vertical axis and above its slanted side (so the horizontal axis
// from the triangle's corner to the origin belongs).
template <typename Visit>
void ForEachRegionRow(std::int64_t radius, std::int64_t small_radius, Visit visit) {
  for (std::int64_t up = radius; up >= 1; --up) {
    const std::int64_t y = kOrigin - up;
    const std::int64_t half_width = IntegerSquareRoot(radius * radius - up * up);
    visit(y, kOrigin - half_width, kOrigin - 1);
    const std::int64_t small_half_width =
        up <= small_radius ? IntegerSquareRoot(small_radius * small_radius - up * up) : -1;
    visit(y, kOrigin + small_half_width + 1, kOrigin + half_width);
  }
  for (std::int64_t down = 0; down < radius; ++down) {
    visit(kOrigin + down, kOrigin - radius + down + 1, kOrigin - 1);
  }
}

}  // namespace

void ShadeRegion(TCanvas& canvas, std::int64_t radius, std::int64_t small_radius,
                 const Hollows& hollows) {
  const Raster& raster = canvas.raster();
  // A pixel of the region from which a fill shades a part not shaded yet.
  const auto unshaded = [&](std::int64_t x, std::int64_t y) {
    const Rgb colour = raster.pixel(static_cast<int>(x), static_cast<int>(y));
    return colour != clBlack && colour != canvas.BrushColor() && !hollows.contains(x, y);
  };

  if (raster.contains(kSeedX, kSeedY) && unshaded(kSeedX, kSeedY)) {
    canvas.BorderFill(kSeedX, kSeedY, clBlack);
  }

  ForEachRegionRow(radius, small_radius,
                   [&](std::int64_t y, std::int64_t first, std::int64_t last) {
                     if (y < 0 || y >= raster.height())
                       return;
                     const std::int64_t from = std::max<std::int64_t>(first, 0);
                     const std::int64_t to = std::min<std::int64_t>(last, raster.width() - 1);
                     for (std::int64_t x = from; x <= to; ++x) {
                       if (unshaded(x, y))
                         canvas.BorderFill(x, y, clBlack);
                     }
                   });
}
