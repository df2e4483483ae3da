#pragma once

// Which point of the plot a pixel stands for: the plot mapping read backwards.
// A point (x, y) in units lies at pixel (208 + M * x, 208 - M * y), so the pixel
// (px, py) stands for ((px - 208) / M, (208 - py) / M), rounded to the nearest
// unit point. Plain C++, exact integer arithmetic.

#include <cstdint>
#include <optional>
#include <string_view>

struct UnitPoint {
  std::int32_t x;
  std::int32_t y;

  friend bool operator==(const UnitPoint&, const UnitPoint&) = default;
};

// numerator / denominator rounded to the nearest integer, a half away from zero
// (5 / 10 gives 1, -5 / 10 gives -1). The denominator must be positive and both
// must lie below 2^61 in magnitude, so that nothing wraps.
std::int64_t DivideRoundingHalfAway(std::int64_t numerator, std::int64_t denominator);

// The scale a click can pick with: the text read by the integer text rule, when
// it lies within kSmallestScale ... kLargestScale (10 ... 200), the scales of the
// valid queries.
std::optional<std::int32_t> PickingScale(std::string_view scale_text);

// The unit point nearest to the client pixel (px, py) at the given scale; none
// when the pixel lies outside the plot field or the scale outside
// kSmallestScale ... kLargestScale.
std::optional<UnitPoint> NearestUnitPoint(std::int32_t scale, std::int64_t px, std::int64_t py);
