/*
 * Writes out in Russian why a point does or does not lie in the region. SolveRegion takes the
 * truth of the inequalities from EvaluateRegionSystems and pairs each with its substituted text in
 * a Solution. The other functions only read that Solution: they trust its flags and compare
 * nothing again. SolutionText and SolutionOneLine are two layouts over the same InequalityLine and
 * SolutionConclusion, so their verdicts match.
 */
#include "logic/solution.h"

#include <utility>

#include "logic/sentence_text.h"

namespace {

// A number as a term after a sign or under a power: negative ones in brackets.
std::string Term(std::int64_t value) {
  const std::string text = SignedNumberText(value);
  // The brackets keep the sign under the power: −2 gives "(−2)² + 3² = 13", where "−2²" would read
  // as −4.
  return value < 0 ? "(" + text + ")" : text;
}

std::string SumOfSquares(std::int32_t x, std::int32_t y) {
  using membership_detail::Square;
  return Term(x) + "² + " + Term(y) + "² = " + SignedNumberText(Square(x) + Square(y));
}

// Takes the truth as given and does not derive it from the two sides, so a caller must pass the
// flag that matches the statement.
SolvedInequality Compare(std::string statement, const std::string& left, std::string_view sign,
                         const std::string& right, bool holds) {
  return {std::move(statement), left + " " + std::string(sign) + " " + right, holds};
}

}  // namespace

// The pointer leads into this system's own vector, so it is valid only while that vector is alive
// and unchanged.
const SolvedInequality* SolvedSystem::FirstFailure() const {
  for (const SolvedInequality& inequality : inequalities) {
    if (!inequality.holds)
      return &inequality;
  }
  return nullptr;
}

Solution SolveRegion(std::int32_t size, std::int32_t x, std::int32_t y) {
  const RegionSystemsTruth truth = EvaluateRegionSystems(size, x, y);
  const std::string xs = SignedNumberText(x);
  const std::string ys = SignedNumberText(y);
  const std::string squares = SumOfSquares(x, y);
  const std::string rr = SignedNumberText(membership_detail::Square(size));
  // The text shows the exact quarter, while the flag is tested against the quarter rounded up. For
  // R = 5 the line reads "≥ 6,25" and the test is q ≥ 7, which is the same for a whole q.
  const std::string quarter = QuarterText(membership_detail::Square(size));
  // Widened before adding, since two 32-bit coordinates can sum to −4294967296. The leading x
  // needs no brackets.
  const std::string sum = SignedNumberText(x) + " + " + Term(y) + " = " +
                          SignedNumberText(std::int64_t{x} + std::int64_t{y});
  // Widened before the minus, because −(−2147483648) does not fit 32 bits.
  const std::string bound = SignedNumberText(-std::int64_t{size});

  const SolvedInequality x_negative = Compare("x < 0", xs, "<", "0", truth.x_negative);
  const SolvedInequality y_positive = Compare("y > 0", ys, ">", "0", truth.y_positive);
  const SolvedInequality within_outer =
      Compare("x² + y² ≤ R²", squares, "≤", rr, truth.within_outer_arc);

  SolvedSystem disc{"II", "четверть круга", {x_negative, y_positive, within_outer}, false};
  SolvedSystem ring{
      "I",
      "четверть кольца",
      {Compare("x ≥ 0", xs, "≥", "0", truth.x_not_negative), y_positive,
       Compare("x² + y² ≥ R²/4", squares, "≥", quarter, truth.outside_inner_arc), within_outer},
      false};
  SolvedSystem triangle{"III",
                        "треугольник",
                        {Compare("x ≤ 0", xs, "≤", "0", truth.x_not_positive),
                         Compare("y ≤ 0", ys, "≤", "0", truth.y_not_positive),
                         Compare("x + y ≥ −R", sum, "≥", bound, truth.above_slanted_side)},
                        false};
  // These replace the false put in above, and must run before the systems are moved from. Each is
  // the conjunction of the flags listed in its system, so a system that does not hold has a
  // failing inequality to show.
  disc.holds = truth.QuarterDiscHolds();
  ring.holds = truth.QuarterRingHolds();
  triangle.holds = truth.TriangleHolds();
  return Solution{
      size, x, y, {std::move(disc), std::move(ring), std::move(triangle)}, truth.Inside()};
}

std::string InequalityLine(const SolvedInequality& inequality) {
  return inequality.statement + ": " + inequality.substituted + " — " +
         (inequality.holds ? "верно" : "неверно");
}

std::string SolutionHeading(const Solution& s) {
  const std::uint64_t rr = membership_detail::Square(s.size);
  return "Точка (" + SignedNumberText(s.x) + "; " + SignedNumberText(s.y) +
         "), R = " + SignedNumberText(s.size) + ", R² = " + SignedNumberText(rr) +
         ", R²/4 = " + QuarterText(rr) + ".";
}

std::string SolutionConclusion(const Solution& s) {
  if (s.inside) {
    std::string held;
    for (const SolvedSystem& system : s.systems) {
      if (system.holds)
        held += (held.empty() ? "" : " и ") + std::string(system.number);
    }
    return "Ответ: точка принадлежит области: выполнена система " + held + ".";
  }
  std::string failures;
  for (const SolvedSystem& system : s.systems) {
    failures += failures.empty() ? "в системе " : ", в системе ";
    // FirstFailure is dereferenced unchecked: a Solution with inside false must have a failing
    // inequality in every system, as SolveRegion ensures. For R = 5 and the point (3; −1) the
    // named ones are x < 0, y > 0 and x ≤ 0.
    failures += std::string(system.number) + " неверно " + system.FirstFailure()->statement;
  }
  return "Ответ: точка не принадлежит области: ни одна из трёх систем не выполнена (" + failures +
         ").";
}

// The views refer to string literals, so they outlive the vector. Adjacent literals with no comma
// between them form one line.
std::vector<std::string_view> BoundaryRuleLines() {
  return {
      "Граница области:",
      "дуга окружности x² + y² = R² при y > 0 принадлежит области;",
      "дуга окружности x² + y² = R²/4 при x ≥ 0, y > 0 принадлежит области;",
      "отрезок оси Oy от R/2 до R принадлежит области вместе с концами (0; R/2) и (0; R), а "
      "точки оси Oy между 0 и R/2 не принадлежат;",
      "отрезок оси Ox от R/2 до R не принадлежит области, его концы (R/2; 0) и (R; 0) — "
      "выколотые точки;",
      "стороны треугольника — отрезки осей от −R до 0 и отрезок прямой x + y = −R — "
      "принадлежат области вместе с вершинами (0; 0), (−R; 0) и (0; −R);",
      "на рисунке граница, которая принадлежит области, проведена сплошной линией, а та, что "
      "не принадлежит, — пунктиром.",
  };
}

std::string SolutionText(const Solution& s) {
  std::string text = SolutionHeading(s) + "\n";
  for (const SolvedSystem& system : s.systems) {
    text += "Система " + std::string(system.number) + " (" + std::string(system.piece) + "):\n";
    for (const SolvedInequality& inequality : system.inequalities)
      text += "  " + InequalityLine(inequality) + "\n";
    text += system.holds ? "  система выполнена\n" : "  система не выполнена\n";
  }
  text += SolutionConclusion(s) + "\n";
  for (const std::string_view line : BoundaryRuleLines())
    text += std::string(line) + "\n";
  return text;
}

std::string SolutionOneLine(const Solution& s) {
  std::string text;
  for (const SolvedSystem& system : s.systems) {
    text += "система " + std::string(system.number) + ": ";
    for (const SolvedInequality& inequality : system.inequalities)
      text += InequalityLine(inequality) + ", ";
    // The verdict closes the comma list, and its "; " also separates the last system from the
    // conclusion.
    text += system.holds ? "выполнена; " : "не выполнена; ";
  }
  return text + SolutionConclusion(s);
}
