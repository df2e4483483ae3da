#include "region_shading.h"

#include <algorithm>

#include "plot_geometry.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;
// The usual start: just left of the vertical axis, just above the horizontal one.
constexpr std::int64_t kSeedX = kOrigin - 2;
constexpr std::int64_t kSeedY = kOrigin - 1;

// Whether the pixel lies within the circle of the given radius around the
// origin, by the same rule the raster draws circles with.
bool WithinCircle(std::int64_t x, std::int64_t y, std::int64_t radius) {
  const std::int64_t dx = x - kOrigin;
  const std::int64_t dy = y - kOrigin;
  return dx * dx + dy * dy <= radius * radius;
}

// Whether a pixel that is not black lies inside the region's outline: in the
// upper-left quarter disc, in the upper-right quarter ring (with the stretch of
// the vertical axis between the circles), or in the triangle (with the stretch of
// the horizontal axis along its top). Pixels within the outline's circles and
// lines are then never on its outside.
bool InsideOutline(std::int64_t x, std::int64_t y, std::int64_t radius, std::int64_t small_radius) {
  if (y < kOrigin) {
    if (!WithinCircle(x, y, radius))
      return false;
    return x < kOrigin || !WithinCircle(x, y, small_radius);
  }
  return x < kOrigin && (kOrigin - x) + (y - kOrigin) < radius;
}

}  // namespace

void ShadeRegion(TCanvas& canvas, std::int64_t radius, std::int64_t small_radius,
                 const std::vector<PixelBox>& drawn_over) {
  const Raster& raster = canvas.raster();
  const auto covered = [&](std::int64_t x, std::int64_t y) {
    return std::any_of(drawn_over.begin(), drawn_over.end(),
                       [&](const PixelBox& box) { return box.contains(x, y); });
  };
  // A pixel from which a fill shades a part of the region not shaded yet.
  const auto unshaded_part = [&](std::int64_t x, std::int64_t y) {
    if (!raster.contains(x, y) || covered(x, y))
      return false;
    const Rgb colour = raster.pixel(static_cast<int>(x), static_cast<int>(y));
    return colour != clBlack && colour != canvas.BrushColor() &&
           InsideOutline(x, y, radius, small_radius);
  };

  if (unshaded_part(kSeedX, kSeedY))
    canvas.BorderFill(kSeedX, kSeedY, clBlack);

  // Any part of the region that a box's black pixels cut off touches that box:
  // start a fill from each unshaded pixel along the box's border, just outside.
  for (const PixelBox& box : drawn_over) {
    for (std::int64_t x = box.left - 1; x <= box.right; ++x) {
      for (std::int64_t y : {box.top - 1, box.bottom}) {
        if (unshaded_part(x, y))
          canvas.BorderFill(x, y, clBlack);
      }
    }
    for (std::int64_t y = box.top; y < box.bottom; ++y) {
      for (std::int64_t x : {box.left - 1, box.right}) {
        if (unshaded_part(x, y))
          canvas.BorderFill(x, y, clBlack);
      }
    }
  }
}
