#include "logic/query.h"

#include "logic/integer_text.h"

std::optional<PointQuery> ValidateQuery(std::string_view scale_text, std::string_view size_text,
                                        std::string_view x_text, std::string_view y_text) {
  const std::optional<std::int32_t> scale = ParseIntegerText(scale_text);
  const std::optional<std::int32_t> size = ParseIntegerText(size_text);
  const std::optional<std::int32_t> x = ParseIntegerText(x_text);
  const std::optional<std::int32_t> y = ParseIntegerText(y_text);
  if (!scale || !size || !x || !y)
    return std::nullopt;

  // Two 32-bit factors always have an exact 64-bit product.
  const std::int64_t region_pixels = std::int64_t{*scale} * std::int64_t{*size};
  if (region_pixels > kLargestRegion || *scale < kSmallestScale || *size < kSmallestSize) {
    return std::nullopt;
  }
  return PointQuery{*scale, *size, *x, *y};
}
