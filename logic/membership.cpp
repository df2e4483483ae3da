#include "logic/membership.h"

#include <string_view>

namespace {

// The square of a 32-bit number is at most 2^62, so the signed 64-bit product is
// exact and needs no absolute value first; a sum of two squares is at most 2^63 and
// still fits in 64 unsigned bits.
std::uint64_t Square(std::int32_t v) {
  const std::int64_t wide = v;
  return static_cast<std::uint64_t>(wide * wide);
}

Place PlaceOf(std::int32_t x, std::int32_t y) {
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
Piece PieceOf(Place place) {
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

}  // namespace

MembershipReason DecideMembership(std::int32_t size, std::int32_t x, std::int32_t y) {
  const Place place = PlaceOf(x, y);
  MembershipReason reason{false,
                          place,
                          PieceOf(place),
                          DecidingBound::kNone,
                          Square(x) + Square(y),
                          Square(size),
                          std::int64_t{x} + std::int64_t{y},
                          -std::int64_t{size}};

  // On or outside the small circle means 4 * (X² + Y²) >= R², which for integers
  // is X² + Y² >= ceil(R² / 4); written so that nothing can overflow.
  const bool within_large_circle = reason.squared_distance <= reason.squared_size;
  const bool outside_small_circle = reason.squared_distance >= (reason.squared_size + 3) / 4;
  switch (reason.piece) {
    case Piece::kQuarterDisc:
      reason.bound = DecidingBound::kOuterArc;
      reason.inside = within_large_circle;
      break;
    case Piece::kQuarterRing:
      if (!within_large_circle) {
        reason.bound = DecidingBound::kOuterArc;
      } else if (!outside_small_circle) {
        reason.bound = DecidingBound::kInnerArc;
      } else {
        reason.bound = DecidingBound::kBothArcs;
        reason.inside = true;
      }
      break;
    case Piece::kTriangle:
      reason.bound = DecidingBound::kSlantedSide;
      reason.inside = reason.coordinate_sum >= reason.negative_size;
      break;
    case Piece::kNone:
      break;
  }
  return reason;
}

std::string QuarterSquaredSizeText(std::uint64_t squared_size) {
  if (squared_size % 4 == 0)
    return std::to_string(squared_size / 4);
  return std::to_string(squared_size) + "/4";
}

namespace {

// The opening of the sentence: where the point lies and, on an axis, which piece's
// boundary rule takes it.
std::string_view PlacePhrase(Place place) {
  switch (place) {
    case Place::kOrigin:
      return "Точка лежит в начале координат, в вершине треугольника";
    case Place::kPositiveXAxis:
      return "Точка лежит на положительной полуоси X, которая не входит ни в одну часть "
             "области: четверть кольца берёт только точки с Y > 0, а треугольник — только "
             "точки с X ≤ 0";
    case Place::kNegativeXAxis:
      return "Точка лежит на отрицательной полуоси X, которая от -R до 0 служит стороной "
             "треугольника";
    case Place::kPositiveYAxis:
      return "Точка лежит на положительной полуоси Y, которая от R/2 до R входит в четверть "
             "кольца";
    case Place::kNegativeYAxis:
      return "Точка лежит на отрицательной полуоси Y, которая от -R до 0 служит стороной "
             "треугольника";
    case Place::kUpperLeftQuarter:
      return "Точка лежит в левой верхней четверти";
    case Place::kUpperRightQuarter:
      return "Точка лежит в правой верхней четверти";
    case Place::kLowerLeftQuarter:
      return "Точка лежит в левой нижней четверти";
    case Place::kLowerRightQuarter:
      return "Точка лежит в правой нижней четверти, где у области нет ни одной части";
  }
  return {};
}

// The piece's name after "в" (within it) and after "вне" (outside it).
struct PieceNames {
  std::string_view within;
  std::string_view outside;
};

PieceNames NamesOf(Piece piece) {
  switch (piece) {
    case Piece::kQuarterDisc:
      return {"в четверти круга", "вне четверти круга"};
    case Piece::kQuarterRing:
      return {"в четверти кольца", "вне четверти кольца"};
    case Piece::kTriangle:
      return {"в треугольнике", "вне треугольника"};
    case Piece::kNone:
      break;
  }
  return {};
}

// The deciding inequality with its values, and what it says of the point.
std::string Judgement(const MembershipReason& r) {
  const std::string q = "X² + Y² = " + std::to_string(r.squared_distance);
  const std::string rr = "R² = " + std::to_string(r.squared_size);
  const std::string quarter = "R²/4 = " + QuarterSquaredSizeText(r.squared_size);
  const std::string sum = "X + Y = " + std::to_string(r.coordinate_sum);
  const std::string bound = "-R = " + std::to_string(r.negative_size);
  const PieceNames piece = NamesOf(r.piece);
  const std::string within = std::string(", значит, она лежит ") + std::string(piece.within);
  const std::string outside = std::string(piece.outside);
  switch (r.bound) {
    case DecidingBound::kOuterArc:
      if (r.inside)
        return q + " ≤ " + rr + within;
      return q + " > " + rr + ", значит, она лежит за дугой радиуса R, " + outside;
    case DecidingBound::kInnerArc:
      return q + " < " + quarter + ", значит, она лежит внутри круга радиуса R/2, в вырезе кольца";
    case DecidingBound::kBothArcs:
      return quarter + " ≤ " + q + " ≤ " + rr + within;
    case DecidingBound::kSlantedSide:
      if (r.inside)
        return sum + " ≥ " + bound + within;
      return sum + " < " + bound + ", значит, она лежит за прямой x + y = -R, " + outside;
    case DecidingBound::kNone:
      break;
  }
  return {};
}

}  // namespace

std::string ExplainReason(const MembershipReason& reason) {
  std::string text(PlacePhrase(reason.place));
  if (reason.bound == DecidingBound::kNone) {
    text += ", поэтому она не принадлежит области.";
    return text;
  }
  text += "; ";
  text += Judgement(reason);
  text += reason.inside ? " и принадлежит области." : ", и не принадлежит области.";
  return text;
}

std::string ExplainMembership(std::int32_t size, std::int32_t x, std::int32_t y) {
  return ExplainReason(DecideMembership(size, x, y));
}
