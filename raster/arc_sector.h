#pragma once

// The sector of directions an arc keeps, tested exactly. Accepts the two rays
// that bound it as directions from the ellipse's centre in doubled coordinates
// (components within 2^42); answers whether a direction lies in it, how much of
// a row's run of directions does, and whether it keeps to the upper or lower half.

#include <cstdint>

#include "raster/coordinate_arithmetic.h"

// A direction in doubled coordinates turned the mathematical way up (y
// upwards), so that counter-clockwise on the screen is counter-clockwise here.
// Components stay within 2^42 in magnitude, so cross and dot products fit.
struct Direction {
  std::int64_t x;
  std::int64_t y;
};

inline Int128 Cross(Direction a, Direction b) {
  return Int128{a.x} * b.y - Int128{a.y} * b.x;
}

inline Int128 Dot(Direction a, Direction b) {
  return Int128{a.x} * b.x + Int128{a.y} * b.y;
}

// The direction of the pixel (x, y) from the centre whose doubled coordinates
// are (sum_x, sum_y); the zero direction for a pixel at the centre.
inline Direction DirectionFromCentre(std::int64_t sum_x, std::int64_t sum_y, std::int64_t x,
                                     std::int64_t y) {
  return {2 * x - sum_x, -(2 * y - sum_y)};
}

// The direction of a ray from that centre towards (x, y), or +x when the point
// is the centre itself.
Direction RayDirection(std::int64_t sum_x, std::int64_t sum_y, std::int64_t x, std::int64_t y);

// The closed sector swept counter-clockwise from one ray to another.
class Sector {
 public:
  Sector(Direction start, Direction end);

  // Whether every direction of the sector but the zero one points up (y >= 0)
  // or every one points down (y <= 0): a sector under half a turn whose rays
  // both point that way, or the half turn from +x round to -x, or back.
  bool WithinUpperHalf() const { return WithinHalf(1); }
  bool WithinLowerHalf() const { return WithinHalf(-1); }

  // How much of a run of directions along one row lies in the sector, the run
  // going from `first` to `last` at the same height, which is not the centre's.
  // Each ray bounds a half-plane through the centre, and along a row its test
  // is linear: a run with both ends on one side of every bound lies on that
  // side throughout.
  enum class Share { kNone, kAll, kSome };
  Share AlongRow(Direction first, Direction last) const;

  // Whether the direction lies in the sector; the zero direction lies on
  // every ray, so it always does.
  bool Contains(Direction v) const;

 private:
  // kNarrow: under half a turn; kWide: over half a turn; kHalf: exactly half
  // a turn; kWhole: both rays point the same way.
  enum class Kind { kNarrow, kWide, kHalf, kWhole };

  // WithinUpperHalf() for sign 1, WithinLowerHalf() for sign -1.
  bool WithinHalf(std::int64_t sign) const;

  Direction start_;
  Direction end_;
  Kind kind_;
};
