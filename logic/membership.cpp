#include "logic/membership.h"

#include <string_view>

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
