#pragma once

// The membership decision with its reason: where the point lies, which piece of
// the region rules that place, and the inequality that settled the verdict, with
// its exact values. RegionContains is this decision's verdict, so the verdict and
// the reason given for it are one evaluation and cannot disagree.
//
// Each place has one piece whose rule applies:
//   - the upper-left quarter (x < 0, y > 0): the quarter disc, X² + Y² <= R²;
//   - the upper-right quarter and the positive y axis (x >= 0, y > 0): the quarter
//     ring, R²/4 <= X² + Y² <= R²;
//   - the lower-left quarter, the negative half-axes and the origin: the triangle,
//     X + Y >= -R, its sides on the axes included;
//   - the lower-right quarter and the positive x axis: no piece at all.

#include <cstdint>
#include <string>

enum class Place : std::uint8_t {
  kOrigin,
  kPositiveXAxis,
  kNegativeXAxis,
  kPositiveYAxis,
  kNegativeYAxis,
  kUpperLeftQuarter,
  kUpperRightQuarter,
  kLowerLeftQuarter,
  kLowerRightQuarter,
};

enum class Piece : std::uint8_t {
  kNone,  // the place lies outside every piece
  kQuarterDisc,
  kQuarterRing,
  kTriangle,
};

// The inequality that settled the verdict.
enum class DecidingBound : std::uint8_t {
  kNone,         // no piece: nothing to compare
  kOuterArc,     // X² + Y² against R²
  kInnerArc,     // X² + Y² against R²/4: the ring's hole
  kBothArcs,     // R²/4 <= X² + Y² <= R²: inside the ring
  kSlantedSide,  // X + Y against -R
};

// The decision for one point. The values are exact for every 32-bit input:
// X² + Y² reaches 2^63, which an unsigned 64-bit number holds.
struct MembershipReason {
  bool inside;
  Place place;
  Piece piece;
  DecidingBound bound;
  std::uint64_t squared_distance;  // X² + Y²
  std::uint64_t squared_size;      // R²
  std::int64_t coordinate_sum;     // X + Y
  std::int64_t negative_size;      // -R
};

// Decides whether the point (x, y) lies in the region of the given size and why.
// Defined for every 32-bit argument; for a size below 1 the same inequalities are
// applied as they stand.
MembershipReason DecideMembership(std::int32_t size, std::int32_t x, std::int32_t y);

// R²/4 as exact decimal text: a whole number when R is even, otherwise the
// fraction "R²/4" with R² in digits, such as "25/4".
std::string QuarterSquaredSizeText(std::uint64_t squared_size);

// The reason for the decision as one Russian sentence in UTF-8, as a teacher
// would say it: the place, the piece whose rule takes it, the deciding
// inequality with its values in plain decimal digits ("-" before negatives, no
// group separators), and the verdict.
std::string ExplainReason(const MembershipReason& reason);

// The reason for the point (x, y) and the region of the given size, as above.
std::string ExplainMembership(std::int32_t size, std::int32_t x, std::int32_t y);
