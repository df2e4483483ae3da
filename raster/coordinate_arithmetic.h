#pragma once

// Exact arithmetic on the raster's coordinates, shared by its pixel algorithms.
// Accepts any coordinates within +-Raster::kCoordinateLimit; differences and
// doubled values of such coordinates stay far inside 64 bits, and products of
// two of them inside the 128 bits of Int128.

#include <cstdint>

__extension__ using Int128 = __int128;

// |to - from|. Differences of coordinates within the limit stay within 2^41, so
// the absolute value never overflows.
inline std::int64_t Distance(std::int64_t from, std::int64_t to) {
  return to >= from ? to - from : from - to;
}

// value / 2 rounded down and up, for any sign.
inline std::int64_t FloorHalf(std::int64_t value) {
  return value >= 0 ? value / 2 : -((1 - value) / 2);
}
inline std::int64_t CeilHalf(std::int64_t value) {
  return -FloorHalf(-value);
}
