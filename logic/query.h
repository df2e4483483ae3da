#pragma once

// A search query: the four numbers the user typed, checked to be usable.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The limits of a valid query. A unit is at least kSmallestScale pixels long,
// the region at least kSmallestSize units across, and the region's radius in
// pixels, scale * size, at most kLargestRegion: the distance from the plot origin
// to the edge of the 400 x 400 plot field, so that the region fits the field.
inline constexpr std::int32_t kSmallestScale = 10;
inline constexpr std::int32_t kSmallestSize = 1;
inline constexpr std::int32_t kLargestRegion = 200;
// The largest scale of a valid query, the one with the smallest size.
inline constexpr std::int32_t kLargestScale = kLargestRegion / kSmallestSize;

// Scale in screen pixels per unit, size of the region in units, and the point's
// coordinates in units. Made only by CheckQuery (logic/query_check.h), so every
// PointQuery has scale >= kSmallestScale, size >= kSmallestSize and
// scale * size <= kLargestRegion.
struct PointQuery {
  std::int32_t scale;
  std::int32_t size;
  std::int32_t x;
  std::int32_t y;
};

// Reads the four field texts with ParseIntegerText and checks the limits above
// with the exact product of scale and size. Gives no query when any text is not
// an integer or the limits do not hold; the point's coordinates are not limited.
// It is the query of CheckQuery, which also says why the texts make none.
std::optional<PointQuery> ValidateQuery(std::string_view scale_text, std::string_view size_text,
                                        std::string_view x_text, std::string_view y_text);

// The text the window's error caption shows, and the command line answers, for
// four texts that make no query, in UTF-8.
inline constexpr std::string_view kInvalidQueryText = "Введены неверные данные!";

// The longest text, in characters, that an input field holds: as long as a focused
// field stays responsive with (ui/fields/field_length_guard.h). The window's
// fields refuse an edit that would make a text longer, and the command line
// answers a longer text as invalid without holding it whole.
inline constexpr std::size_t kLongestFieldText = 10'000;
