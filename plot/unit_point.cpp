#include "plot/unit_point.h"

#include "logic/integer_text.h"
#include "logic/query.h"
#include "plot/geometry.h"

namespace {

bool InField(std::int64_t pixel) {
  return pixel >= kFieldFirst && pixel <= kFieldLast;
}

}  // namespace

std::int64_t DivideRoundingHalfAway(std::int64_t numerator, std::int64_t denominator) {
  // Rounding the magnitude and putting the sign back makes the halves of both
  // signs go away from zero: (2|n| + d) / 2d is |n| / d + 1/2, truncated.
  const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
  const std::int64_t rounded = (2 * magnitude + denominator) / (2 * denominator);
  return numerator < 0 ? -rounded : rounded;
}

std::optional<std::int32_t> PickingScale(std::string_view scale_text) {
  const std::optional<std::int32_t> scale = ParseIntegerText(scale_text);
  if (!scale || *scale < kSmallestScale || *scale > kLargestScale)
    return std::nullopt;
  return scale;
}

std::optional<UnitPoint> NearestUnitPoint(std::int32_t scale, std::int64_t px, std::int64_t py) {
  if (scale < kSmallestScale || scale > kLargestScale || !InField(px) || !InField(py))
    return std::nullopt;
  // Inside the field both distances from the origin are at most 200 pixels and
  // the scale at least kSmallestScale (10), so each coordinate lies within
  // -20 ... 20.
  return UnitPoint{static_cast<std::int32_t>(DivideRoundingHalfAway(px - kPlotOrigin, scale)),
                   static_cast<std::int32_t>(DivideRoundingHalfAway(kPlotOrigin - py, scale))};
}
