#include "logic/region.h"

namespace {

// The square of a 32-bit number is at most 2^62, so the signed 64-bit product is
// exact and needs no absolute value first; a sum of two squares is at most 2^63 and
// still fits in 64 unsigned bits.
std::uint64_t Square(std::int32_t v) {
  const std::int64_t wide = v;
  return static_cast<std::uint64_t>(wide * wide);
}

}  // namespace

bool RegionContains(std::int32_t size, std::int32_t x, std::int32_t y) {
  const std::uint64_t distance_squared = Square(x) + Square(y);
  const std::uint64_t radius_squared = Square(size);

  // Upper half-plane: within the large circle, and either left of the y axis or
  // on or outside the small circle of radius size / 2. A point is strictly
  // inside the small circle when 4 * distance² < size², which for integers is
  // distance² < ceil(size² / 4); written so that nothing can overflow.
  if (distance_squared <= radius_squared && y > 0) {
    const bool inside_small_circle = distance_squared < (radius_squared + 3) / 4;
    if (!inside_small_circle || x < 0)
      return true;
  }

  // Lower-left triangle, bounded by the axes and the line x + y = -size.
  return x <= 0 && y <= 0 && std::int64_t{x} + std::int64_t{y} >= -std::int64_t{size};
}

std::string_view VerdictText(bool inside) {
  return inside ? "Принадлежит" : "Не принадлежит";
}
