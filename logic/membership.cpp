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

// Where the point lies, and what of the region is found there.
std::string_view PlacePhrase(Place place) {
  switch (place) {
    case Place::kOrigin:
      return "лежит в начале координат, в вершине треугольника";
    case Place::kPositiveXAxis:
      return "лежит на положительной полуоси Ox, а ни одна точка этой полуоси не входит в "
             "область";
    case Place::kNegativeXAxis:
      return "лежит на отрицательной полуоси Ox, где в область входит отрезок от −R до 0 — "
             "сторона треугольника";
    case Place::kPositiveYAxis:
      return "лежит на положительной полуоси Oy, где в область входит отрезок от R/2 до R — край "
             "четверти кольца";
    case Place::kNegativeYAxis:
      return "лежит на отрицательной полуоси Oy, где в область входит отрезок от −R до 0 — "
             "сторона треугольника";
    case Place::kUpperLeftQuarter:
      return "лежит во II координатной четверти, где область — четверть круга радиуса R";
    case Place::kUpperRightQuarter:
      return "лежит в I координатной четверти, где область — четверть кольца между окружностями "
             "радиусов R/2 и R";
    case Place::kLowerLeftQuarter:
      return "лежит в III координатной четверти, где область — треугольник между осями и прямой "
             "x\u00A0+\u00A0y\u00A0=\u00A0−R";
    case Place::kLowerRightQuarter:
      return "лежит в IV координатной четверти, а в этой четверти нет ни одной точки области";
  }
  return {};
}

// The sum of the squares with the coordinates substituted: "X² + Y² = (−2)² + 3² = 13".
std::string SquaredDistance(const MembershipReason& r) {
  return Formula({"X²", "+", "Y²", "=", Term(r.x) + "²", "+", Term(r.y) + "²", "=",
                  SignedNumberText(r.squared_distance)});
}

// The sum of the coordinates substituted: "X + Y = −3 + (−2) = −5".
std::string CoordinateSum(const MembershipReason& r) {
  return Formula({"X", "+", "Y", "=", SignedNumberText(r.x), "+", Term(r.y), "=",
                  SignedNumberText(r.coordinate_sum)});
}

// A computation carried on to one more equal term: "… = 25 = R²".
std::string EqualTo(const std::string& computation, std::string_view term) {
  return computation + Formula({"", "=", term});
}

// The computation and the comparison that decide, each comparison holding one
// equality at most: "X² + Y² = … = 13 и 13 < 25 = R²".
std::string Computation(const MembershipReason& r) {
  const std::string q = SignedNumberText(r.squared_distance);
  const std::string rr = SignedNumberText(r.squared_size);
  const std::string quarter = QuarterText(r.squared_size);
  const std::string sum = SignedNumberText(r.coordinate_sum);
  const std::string bound = SignedNumberText(r.negative_size);
  switch (r.bound) {
    case DecidingBound::kOuterArc:
      if (r.on_bound)
        return EqualTo(SquaredDistance(r), "R²");
      return SquaredDistance(r) + " и " + Formula({q, r.inside ? "<" : ">", rr, "=", "R²"});
    case DecidingBound::kInnerArc:
      if (r.on_bound)
        return EqualTo(SquaredDistance(r), "R²/4");
      return SquaredDistance(r) + " и " + Formula({q, "<", quarter, "=", "R²/4"});
    case DecidingBound::kBothArcs:
      return SquaredDistance(r) + ", причём " + Formula({q, ">", quarter, "=", "R²/4"}) + " и " +
             Formula({q, "<", rr, "=", "R²"});
    case DecidingBound::kSlantedSide:
      if (r.on_bound)
        return EqualTo(CoordinateSum(r), "−R");
      return CoordinateSum(r) + " и " + Formula({sum, r.inside ? ">" : "<", bound, "=", "−R"});
    case DecidingBound::kNone:
      break;
  }
  return {};
}

// A vertex of the triangle on an axis, the corner that is also on the slanted side.
std::string_view VertexOnAxis(Place place) {
  return place == Place::kNegativeXAxis ? "(−R;\u00A00)" : "(0;\u00A0−R)";
}

// What the comparison says of the point, with the verdict.
std::string Conclusion(const MembershipReason& r) {
  constexpr std::string_view kBelongs = ", так что точка принадлежит области";
  const bool on_axis = r.place == Place::kNegativeXAxis || r.place == Place::kNegativeYAxis ||
                       r.place == Place::kPositiveYAxis;
  switch (r.bound) {
    case DecidingBound::kOuterArc:
      if (r.on_bound)
        return Cat({"точка лежит на дуге радиуса R, а дуга входит в область", kBelongs});
      if (r.inside)
        return "точка лежит внутри круга радиуса R и принадлежит области";
      return "точка лежит вне круга радиуса R и не принадлежит области";
    case DecidingBound::kInnerArc:
      if (r.on_bound)
        return Cat({"точка лежит на дуге радиуса R/2, а дуга входит в область", kBelongs});
      return "точка лежит внутри малого круга радиуса R/2, который в область не входит, так что "
             "точка не принадлежит области";
    case DecidingBound::kBothArcs:
      if (on_axis)
        return Cat(
            {"точка лежит на краю четверти кольца между дугами радиусов R/2 и R, а этот "
             "край входит в область",
             kBelongs});
      return "точка лежит между дугами радиусов R/2 и R, в четверти кольца, и принадлежит области";
    case DecidingBound::kSlantedSide:
      if (!r.inside)
        return Cat({"точка лежит ниже прямой ", kSlantedLine, " и не принадлежит области"});
      if (r.on_bound && on_axis)
        return Cat({"точка лежит в вершине треугольника ", VertexOnAxis(r.place),
                    ", а вершина входит в область", kBelongs});
      if (r.on_bound)
        return Cat({"точка лежит на прямой ", kSlantedLine,
                    ", на стороне треугольника, а эта сторона входит в область", kBelongs});
      if (on_axis)
        return Cat(
            {"точка лежит на этой стороне треугольника, а сторона входит в область", kBelongs});
      return Cat({"точка лежит выше прямой ", kSlantedLine,
                  ", внутри треугольника, и принадлежит области"});
    case DecidingBound::kNone:
      break;
  }
  return {};
}

}  // namespace

std::string ExplainReason(const MembershipReason& reason) {
  std::string text = "Точка " + PointText(reason) + " " + std::string(PlacePhrase(reason.place));
  if (reason.bound == DecidingBound::kNone)
    return text + ", поэтому точка не принадлежит области.";
  // The origin is a corner of the triangle whatever the region's size; what the
  // triangle takes needs no computation there.
  if (reason.place == Place::kOrigin && reason.inside)
    return text + ", а вершина входит в область, так что точка принадлежит области.";
  return text + "; " + Computation(reason) + ", значит, " + Conclusion(reason) + ".";
}

std::string ExplainMembership(std::int32_t size, std::int32_t x, std::int32_t y) {
  return ExplainReason(DecideMembership(size, x, y));
}
