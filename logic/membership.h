#pragma once

// The membership decision with its reason: where the point lies, which piece of
// the region rules that place, and the inequality that settled the verdict, with
// its exact values. RegionContains is the verdict of the solution's systems
// (logic/solution.h); the tests hold this decision to it point by point.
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
  kOuterArc,     // X² + Y² against R²: inside, on or outside the circle of radius R
  kInnerArc,     // X² + Y² against R²/4: inside or on the small circle, in the ring's quarter
  kBothArcs,     // R²/4 < X² + Y² < R²: strictly between the ring's two arcs
  kSlantedSide,  // X + Y against -R
};

// The decision for one point. The values are exact for every 32-bit input:
// X² + Y² reaches 2^63, which an unsigned 64-bit number holds.
struct MembershipReason {
  bool inside;
  Place place;
  Piece piece;
  DecidingBound bound;
  // The deciding inequality holds with equality: the point lies on that arc or
  // on the slanted side, which belong to the region.
  bool on_bound;
  std::uint64_t squared_distance;  // X² + Y²
  std::uint64_t squared_size;      // R²
  std::int64_t coordinate_sum;     // X + Y
  std::int64_t negative_size;      // -R
  std::int32_t x;
  std::int32_t y;
};

// DecideMembership, the decision itself, is defined at the end of this header.

// The reason for the decision in UTF-8, on one line, in the words of a school
// textbook and in short steps, each a sentence: where the point lies (a
// coordinate quarter by its number, a half-axis, the origin), the piece of the
// region found there with the rule a point there must meet, R's value and what
// the rule takes of it, the point's values substituted, the deciding comparison
// with what it means for the point, and the verdict:
//   "Точка (−2; 3) лежит во II координатной четверти. Здесь область — четверть
//   круга радиуса R: X² + Y² ≤ R². R = 5, R² = 25. X² + Y² = (−2)² + 3² = 13.
//   13 < 25: точка внутри круга радиуса R. Точка принадлежит области."
// A point on a boundary is said to lie on it, and that the boundary belongs. A
// place without a piece says so and goes straight to the verdict. Numbers are
// exact, negative ones with the minus sign U+2212, R²/4 as a decimal with a comma
// (6,25), and the spaces inside a formula are no-break ones, so it never breaks a
// line.
std::string ExplainReason(const MembershipReason& reason);

// The reason for the point (x, y) and the region of the given size, as above.
std::string ExplainMembership(std::int32_t size, std::int32_t x, std::int32_t y);

namespace membership_detail {

// The square of a 32-bit number is at most 2^62, so the signed 64-bit product is
// exact and needs no absolute value first; a sum of two squares is at most 2^63 and
// still fits in 64 unsigned bits.
inline std::uint64_t Square(std::int32_t v) {
  const std::int64_t wide = v;
  return static_cast<std::uint64_t>(wide * wide);
}

inline Place PlaceOf(std::int32_t x, std::int32_t y) {
  if (y == 0) {
    if (x == 0)
      return Place::kOrigin;
    return x > 0 ? Place::kPositiveXAxis : Place::kNegativeXAxis;
  }
  if (x == 0)
    return y > 0 ? Place::kPositiveYAxis : Place::kNegativeYAxis;
  if (y > 0)
    return x < 0 ? Place::kUpperLeftQuarter : Place::kUpperRightQuarter;
  return x < 0 ? Place::kLowerLeftQuarter : Place::kLowerRightQuarter;
}

// The quarter ring takes the positive y axis, and the triangle its two sides on
// the negative half-axes and the corner at the origin.
inline Piece PieceOf(Place place) {
  switch (place) {
    case Place::kUpperLeftQuarter:
      return Piece::kQuarterDisc;
    case Place::kUpperRightQuarter:
    case Place::kPositiveYAxis:
      return Piece::kQuarterRing;
    case Place::kLowerLeftQuarter:
    case Place::kNegativeXAxis:
    case Place::kNegativeYAxis:
    case Place::kOrigin:
      return Piece::kTriangle;
    case Place::kLowerRightQuarter:
    case Place::kPositiveXAxis:
      break;
  }
  return Piece::kNone;
}

}  // namespace membership_detail

// Decides whether the point (x, y) lies in the region of the given size and why.
// Defined for every 32-bit argument; for a size below 1 the same inequalities are
// applied as they stand. Inline, so that RegionContains, which needs only the
// verdict, is compiled from the same code with the rest of the reason left out.
inline MembershipReason DecideMembership(std::int32_t size, std::int32_t x, std::int32_t y) {
  using namespace membership_detail;
  const Place place = PlaceOf(x, y);
  MembershipReason reason{false,
                          place,
                          PieceOf(place),
                          DecidingBound::kNone,
                          false,
                          Square(x) + Square(y),
                          Square(size),
                          std::int64_t{x} + std::int64_t{y},
                          -std::int64_t{size},
                          x,
                          y};

  // Strictly inside the small circle means 4 * (X² + Y²) < R², which for integers
  // is X² + Y² < ceil(R² / 4); on it, X² + Y² = R² / 4 with R² a multiple of 4.
  // Written so that nothing can overflow.
  const std::uint64_t q = reason.squared_distance;
  const std::uint64_t rr = reason.squared_size;
  switch (reason.piece) {
    case Piece::kQuarterDisc:
      reason.bound = DecidingBound::kOuterArc;
      reason.inside = q <= rr;
      reason.on_bound = q == rr;
      break;
    case Piece::kQuarterRing:
      if (q >= rr) {
        reason.bound = DecidingBound::kOuterArc;
        reason.inside = q == rr;
        reason.on_bound = q == rr;
      } else if (q <= rr / 4) {
        reason.bound = DecidingBound::kInnerArc;
        reason.on_bound = rr % 4 == 0 && q == rr / 4;
        reason.inside = reason.on_bound;
      } else {
        reason.bound = DecidingBound::kBothArcs;
        reason.inside = true;
      }
      break;
    case Piece::kTriangle:
      reason.bound = DecidingBound::kSlantedSide;
      reason.inside = reason.coordinate_sum >= reason.negative_size;
      reason.on_bound = reason.coordinate_sum == reason.negative_size;
      break;
    case Piece::kNone:
      break;
  }
  return reason;
}
