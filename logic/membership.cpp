#include "logic/membership.h"

#include <initializer_list>
#include <string_view>

#include "logic/sentence_text.h"

namespace {

// The pieces of a formula, joined by no-break spaces so that it stays on one line.
// An empty first part makes the formula start with a space, to carry one on.
std::string Formula(std::initializer_list<std::string_view> parts) {
  std::string text;
  bool first = true;
  for (const std::string_view part : parts) {
    if (!first)
      text += kFormulaSpace;
    text += part;
    first = false;
  }
  return text;
}

// The texts of the parts, as one.
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts)
    text += part;
  return text;
}

// The slanted side's line, with no-break spaces like every formula.
constexpr std::string_view kSlantedLine = "x\u00A0+\u00A0y\u00A0=\u00A0−R";

// A number as a term after a sign or under a power: negative ones in brackets,
// "(−2)".
std::string Term(std::int64_t value) {
  const std::string text = SignedNumberText(value);
  return value < 0 ? "(" + text + ")" : text;
}

std::string PointText(const MembershipReason& r) {
  return "(" + SignedNumberText(r.x) + ";" + std::string(kFormulaSpace) + SignedNumberText(r.y) +
         ")";
}

// Where the point lies: "лежит во II координатной четверти".
std::string_view PlacePhrase(Place place) {
  switch (place) {
    case Place::kOrigin:
      return "лежит в начале координат";
    case Place::kPositiveXAxis:
      return "лежит на положительной полуоси Ox";
    case Place::kNegativeXAxis:
      return "лежит на отрицательной полуоси Ox";
    case Place::kPositiveYAxis:
      return "лежит на положительной полуоси Oy";
    case Place::kNegativeYAxis:
      return "лежит на отрицательной полуоси Oy";
    case Place::kUpperLeftQuarter:
      return "лежит во II координатной четверти";
    case Place::kUpperRightQuarter:
      return "лежит в I координатной четверти";
    case Place::kLowerLeftQuarter:
      return "лежит в III координатной четверти";
    case Place::kLowerRightQuarter:
      return "лежит в IV координатной четверти";
  }
  return {};
}

// What of the region is found at the place, with the rule a point there must
// meet: "Здесь область — четверть круга радиуса R: X² + Y² ≤ R²".
std::string PiecePhrase(Place place) {
  constexpr std::string_view kRingRule = "R²/4\u00A0≤\u00A0X²\u00A0+\u00A0Y²\u00A0≤\u00A0R²";
  constexpr std::string_view kTriangleRule = "X\u00A0+\u00A0Y\u00A0≥\u00A0−R";
  switch (place) {
    case Place::kOrigin:
      return Cat(
          {"Здесь вершина треугольника между осями и прямой ", kSlantedLine, ": ", kTriangleRule});
    case Place::kPositiveXAxis:
      return "На этой полуоси нет ни одной точки области";
    case Place::kLowerRightQuarter:
      return "В этой четверти нет ни одной точки области";
    case Place::kNegativeXAxis:
    case Place::kNegativeYAxis:
      return Cat(
          {"Здесь в область входит отрезок от −R до 0, сторона треугольника: ", kTriangleRule});
    case Place::kPositiveYAxis:
      return Cat({"Здесь в область входит отрезок от R/2 до R, край четверти кольца: ", kRingRule});
    case Place::kUpperLeftQuarter:
      return "Здесь область — четверть круга радиуса R: "
             "X²\u00A0+\u00A0Y²\u00A0≤\u00A0R²";
    case Place::kUpperRightQuarter:
      return Cat({"Здесь область — четверть кольца между радиусами R/2 и R: ", kRingRule});
    case Place::kLowerLeftQuarter:
      return Cat(
          {"Здесь область — треугольник между осями и прямой ", kSlantedLine, ": ", kTriangleRule});
  }
  return {};
}

// R's value and what the rule takes of it: "R = 5, R² = 25".
std::string SizeValues(const MembershipReason& r) {
  const std::string size = SignedNumberText(-r.negative_size);
  const std::string squared = SignedNumberText(r.squared_size);
  switch (r.piece) {
    case Piece::kQuarterDisc:
      return Formula({"R", "=", size}) + ", " + Formula({"R²", "=", squared});
    case Piece::kQuarterRing:
      return Formula({"R", "=", size}) + ", " + Formula({"R²", "=", squared}) + ", " +
             Formula({"R²/4", "=", QuarterText(r.squared_size)});
    case Piece::kTriangle:
      return Formula({"R", "=", size}) + ", " +
             Formula({"−R", "=", SignedNumberText(r.negative_size)});
    case Piece::kNone:
      break;
  }
  return {};
}

// The point's coordinates substituted: "X² + Y² = (−2)² + 3² = 13" or
// "X + Y = −3 + (−2) = −5".
std::string Substitution(const MembershipReason& r) {
  if (r.piece == Piece::kTriangle)
    return Formula({"X", "+", "Y", "=", SignedNumberText(r.x), "+", Term(r.y), "=",
                    SignedNumberText(r.coordinate_sum)});
  return Formula({"X²", "+", "Y²", "=", Term(r.x) + "²", "+", Term(r.y) + "²", "=",
                  SignedNumberText(r.squared_distance)});
}

// The sign between two values compared.
std::string_view Relation(bool less, bool equal) {
  if (equal)
    return "=";
  return less ? "<" : ">";
}

// The deciding comparison in the point's values: "13 < 25".
std::string Comparison(const MembershipReason& r) {
  const std::string q = SignedNumberText(r.squared_distance);
  const std::string rr = SignedNumberText(r.squared_size);
  const std::string quarter = QuarterText(r.squared_size);
  switch (r.bound) {
    case DecidingBound::kOuterArc:
      return Formula({q, Relation(r.squared_distance < r.squared_size, r.on_bound), rr});
    case DecidingBound::kInnerArc:
      return Formula({q, r.on_bound ? "=" : "<", quarter});
    case DecidingBound::kBothArcs:
      return Formula({quarter, "<", q, "<", rr});
    case DecidingBound::kSlantedSide:
      return Formula({SignedNumberText(r.coordinate_sum),
                      Relation(r.coordinate_sum < r.negative_size, r.on_bound),
                      SignedNumberText(r.negative_size)});
    case DecidingBound::kNone:
      break;
  }
  return {};
}

// A vertex of the triangle on an axis, the corner that is also on the slanted side.
std::string_view VertexOnAxis(Place place) {
  return place == Place::kNegativeXAxis ? "(−R;\u00A00)" : "(0;\u00A0−R)";
}

// What the comparison says of the point.
std::string Meaning(const MembershipReason& r) {
  const bool on_axis = r.place == Place::kNegativeXAxis || r.place == Place::kNegativeYAxis ||
                       r.place == Place::kPositiveYAxis;
  switch (r.bound) {
    case DecidingBound::kOuterArc:
      if (r.on_bound)
        return "точка на дуге радиуса R, а дуга входит в область";
      return r.inside ? "точка внутри круга радиуса R" : "точка вне круга радиуса R";
    case DecidingBound::kInnerArc:
      if (r.on_bound)
        return "точка на дуге радиуса R/2, а дуга входит в область";
      return "точка внутри малого круга радиуса R/2, а он в область не входит";
    case DecidingBound::kBothArcs:
      if (on_axis)
        return "точка на краю четверти кольца между дугами радиусов R/2 и R, а край входит в "
               "область";
      return "точка между дугами радиусов R/2 и R, в четверти кольца";
    case DecidingBound::kSlantedSide:
      if (!r.inside)
        return Cat({"точка ниже прямой ", kSlantedLine});
      if (r.place == Place::kOrigin)
        return "точка в вершине треугольника (0;\u00A00), а вершина входит в область";
      if (r.on_bound && on_axis)
        return Cat({"точка в вершине треугольника ", VertexOnAxis(r.place),
                    ", а вершина входит в область"});
      if (r.on_bound)
        return Cat({"точка на прямой ", kSlantedLine,
                    ", на стороне треугольника, а сторона входит в область"});
      if (on_axis)
        return "точка на стороне треугольника, а сторона входит в область";
      return Cat({"точка выше прямой ", kSlantedLine, ", внутри треугольника"});
    case DecidingBound::kNone:
      break;
  }
  return {};
}

}  // namespace

std::string ExplainReason(const MembershipReason& reason) {
  // Short steps, each a sentence of its own: the place, the piece and its rule,
  // R's value, the substitution, the comparison with what it means, the verdict.
  std::string text = "Точка " + PointText(reason) + " " + std::string(PlacePhrase(reason.place)) +
                     ". " + PiecePhrase(reason.place) + ". ";
  if (reason.bound != DecidingBound::kNone) {
    text += SizeValues(reason) + ". " + Substitution(reason) + ". " + Comparison(reason) + ": " +
            Meaning(reason) + ". ";
  }
  return text + (reason.inside ? "Точка принадлежит области." : "Точка не принадлежит области.");
}

std::string ExplainMembership(std::int32_t size, std::int32_t x, std::int32_t y) {
  return ExplainReason(DecideMembership(size, x, y));
}
