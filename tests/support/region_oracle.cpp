#include "tests/support/region_oracle.h"

namespace region_oracle {

namespace {

__extension__ typedef __int128 Wide;

}  // namespace

bool Contains(std::int64_t r, std::int64_t x, std::int64_t y) {
  const Wide size = r;
  const Wide wx = x;
  const Wide wy = y;
  const Wide distance_squared = wx * wx + wy * wy;
  const bool within_large_circle = distance_squared <= size * size;
  // 4 d² >= r² is d >= r / 2, without a fraction.
  const bool outside_small_circle = 4 * distance_squared >= size * size;
  const bool quarter_disc = wx < 0 && wy > 0 && within_large_circle;
  const bool quarter_ring = wx >= 0 && wy > 0 && within_large_circle && outside_small_circle;
  const bool triangle = wx <= 0 && wy <= 0 && wx + wy >= -size;
  return quarter_disc || quarter_ring || triangle;
}

// The counts of pixels inside come from a table of sums over the image grown by
// the margin on every side.
PixelDepths::PixelDepths(int width, int height, std::int64_t origin_x, std::int64_t origin_y,
                         std::int64_t radius, int margin)
    : width_(static_cast<std::size_t>(width)) {
  const auto rows = static_cast<std::size_t>(height);
  const std::size_t side = 2 * static_cast<std::size_t>(margin) + 1;
  const std::size_t grown_width = width_ + side - 1;
  const std::size_t grown_height = rows + side - 1;
  const std::size_t sums_width = grown_width + 1;
  std::vector<std::int32_t> sums(sums_width * (grown_height + 1), 0);
  for (std::size_t gy = 0; gy < grown_height; ++gy) {
    const std::int64_t dy = origin_y - (static_cast<std::int64_t>(gy) - margin);
    std::int32_t row = 0;
    for (std::size_t gx = 0; gx < grown_width; ++gx) {
      const std::int64_t dx = static_cast<std::int64_t>(gx) - margin - origin_x;
      row += Contains(radius, dx, dy) ? 1 : 0;
      sums[(gy + 1) * sums_width + gx + 1] = sums[gy * sums_width + gx + 1] + row;
    }
  }
  const auto block = static_cast<std::int32_t>(side * side);
  depths_.assign(width_ * rows, Depth::kNearEdge);
  for (std::size_t y = 0; y < rows; ++y) {
    for (std::size_t x = 0; x < width_; ++x) {
      const std::int32_t inside = sums[(y + side) * sums_width + x + side] -
                                  sums[y * sums_width + x + side] -
                                  sums[(y + side) * sums_width + x] + sums[y * sums_width + x];
      if (inside == block)
        depths_[y * width_ + x] = Depth::kDeepInside;
      else if (inside == 0)
        depths_[y * width_ + x] = Depth::kDeepOutside;
    }
  }
}

}  // namespace region_oracle
