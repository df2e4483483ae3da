#include "raster/ellipse_rows.h"

#include <algorithm>
#include <cstdint>

#include "raster/coordinate_arithmetic.h"
#include "raster/integer_square_root.h"

std::int64_t CircleHalfWidth(std::int64_t radius, std::int64_t offset) {
  // radius^2 - offset^2 as (radius - offset) (radius + offset), below 2^62.
  const auto r = static_cast<std::uint64_t>(radius);
  const auto o = static_cast<std::uint64_t>(offset);
  return static_cast<std::int64_t>(IntegerSquareRoot((r - o) * (r + o)));
}

EllipseRows::EllipseRows(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    : EllipseRows(x1 + x2, y1 + y2, Distance(x1, x2), Distance(y1, y2), std::min(y1, y2),
                  std::max(y1, y2)) {}

EllipseRows EllipseRows::InArea(std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom) {
  return EllipseRows(left + right - 1, top + bottom - 1, right - left, bottom - top, top,
                     bottom - 1);
}

Span EllipseRows::Inside(std::int64_t y) const {
  if (y < top_ || y > bottom_) {
    return kEmptySpan;
  }
  const std::int64_t doubled_y = 2 * y - sum_y_;
  std::int64_t half_width = MaxDoubledX(doubled_y);
  // X = 2x - sum_x always has the parity of sum_x; the widest X of that parity
  // is the one that names a pixel.
  if ((half_width - sum_x_) % 2 != 0) {
    --half_width;
  }
  if (half_width < 0) {
    return kEmptySpan;
  }
  return {(sum_x_ - half_width) / 2, (sum_x_ + half_width) / 2};
}

// The integer square root of floor(A^2 (B^2 - Y^2) / B^2) = A^2 - ceil((A Y / B)^2).
// With A |Y| = q B + r, (A Y / B)^2 = q^2 + (2 q r B + r^2) / B^2. For A and B
// within 2^20, as the coordinate limit keeps them, q <= A and r < B, so the
// largest part, 2 q r B, stays below 2^61 and all of it is exact in 64 bits.
std::int64_t EllipseRows::MaxDoubledX(std::int64_t doubled_y) const {
  if (b_ == 0) {
    return a_;
  }
  const std::int64_t y_size = Distance(0, doubled_y);
  if (a_ == b_) {
    // A circle: q = |Y| and r = 0, so the bound is A^2 - Y^2.
    return CircleHalfWidth(a_, y_size);
  }
  const auto a = static_cast<std::uint64_t>(a_);
  const auto b = static_cast<std::uint64_t>(b_);
  const auto y = static_cast<std::uint64_t>(y_size);
  const std::uint64_t q = a * y / b;
  const std::uint64_t r = a * y % b;
  const std::uint64_t squared_b = b * b;
  const std::uint64_t fraction = (2 * q * r * b + r * r + squared_b - 1) / squared_b;
  return static_cast<std::int64_t>(IntegerSquareRoot(a * a - q * q - fraction));
}
