/*
 * Derives the small radius, the outline's coordinates and a rectangle test from one origin and
 * radius, so that they all describe the same region.
 */
#include "plot/region_pixels.h"

#include <algorithm>

std::int64_t HalfRoundedToEven(std::int64_t value) {
  const std::int64_t half = value / 2;
  const bool exactly_half_way = value % 2 != 0;
  // For 5 the half 2 is even and stays; for 7 the half 3 is odd and becomes 4.
  return exactly_half_way && half % 2 != 0 ? half + 1 : half;
}

RegionPixels RegionPixels::Around(std::int64_t origin, std::int64_t radius) {
  return {origin, radius, HalfRoundedToEven(radius)};
}

RegionOutline OutlineOf(const RegionPixels& region) {
  const std::int64_t o = region.origin;
  const std::int64_t d = region.radius;
  const std::int64_t h = region.small_radius;
  return {
      {o - d, o, o, o + d}, {o - d, o - d, o + d, o + d, o + d, o, o - d, o}, {o, o - h, o, o + d},
      {o + h, o, o + d, o}, {o - h, o - h, o + h, o + h, o + h, o, o, o - h},
  };
}

bool RowsInsideMeet(const RegionPixels& region, std::int64_t left, std::int64_t top,
                    std::int64_t right, std::int64_t bottom) {
  // Clipping to the region's 2 * radius rows bounds the loop however tall the rectangle is.
  const std::int64_t first_row = std::max(top, region.origin - region.radius);
  const std::int64_t end_row = std::min(bottom, region.origin + region.radius);
  bool meets = false;
  for (std::int64_t y = first_row; y < end_row && !meets; ++y) {
    ForEachRunInRow(region, y, [&](std::int64_t first, std::int64_t last) {
      // An empty run, first > last, fails this test whatever the rectangle.
      meets = meets || (std::max(first, left) <= std::min(last, right - 1));
    });
  }
  return meets;
}
