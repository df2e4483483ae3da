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

// The neighbourhood is a stack of rows; each row's count of pixels inside comes
// from running sums along the rows of an image grown by the margin on every side.
PixelDepths::PixelDepths(int width, int height, std::int64_t origin_x, std::int64_t origin_y,
                         std::int64_t radius, int margin, Neighbourhood shape)
    : width_(static_cast<std::size_t>(width)) {
  const auto rows = static_cast<std::size_t>(height);
  const auto m = static_cast<std::size_t>(margin);
  const std::size_t grown_width = width_ + 2 * m;
  const std::size_t grown_height = rows + 2 * m;
  const std::size_t sums_width = grown_width + 1;
  std::vector<std::int32_t> sums(sums_width * grown_height, 0);
  for (std::size_t gy = 0; gy < grown_height; ++gy) {
    const std::int64_t dy = origin_y - (static_cast<std::int64_t>(gy) - margin);
    for (std::size_t gx = 0; gx < grown_width; ++gx) {
      const std::int64_t dx = static_cast<std::int64_t>(gx) - margin - origin_x;
      sums[gy * sums_width + gx + 1] =
          sums[gy * sums_width + gx] + (Contains(radius, dx, dy) ? 1 : 0);
    }
  }
  // The half-width of the neighbourhood's row at each offset from its middle row.
  std::vector<std::size_t> half_widths(2 * m + 1, 0);
  std::int32_t whole = 0;
  for (std::size_t row = 0; row <= 2 * m; ++row) {
    const std::size_t offset = row > m ? row - m : m - row;
    std::size_t half = shape == Neighbourhood::kSquare ? m : 0;
    while (shape == Neighbourhood::kDisc && (half + 1) * (half + 1) + offset * offset <= m * m)
      ++half;
    half_widths[row] = half;
    whole += static_cast<std::int32_t>(2 * half + 1);
  }
  depths_.assign(width_ * rows, Depth::kNearEdge);
  for (std::size_t y = 0; y < rows; ++y) {
    for (std::size_t x = 0; x < width_; ++x) {
      std::int32_t inside = 0;
      for (std::size_t row = 0; row <= 2 * m; ++row) {
        const std::size_t half = half_widths[row];
        const std::size_t line = (y + row) * sums_width;
        inside += sums[line + x + m + half + 1] - sums[line + x + m - half];
      }
      if (inside == whole)
        depths_[y * width_ + x] = Depth::kDeepInside;
      else if (inside == 0)
        depths_[y * width_ + x] = Depth::kDeepOutside;
    }
  }
}

}  // namespace region_oracle
