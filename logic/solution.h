#pragma once

// The region's solution as a school textbook writes it: the region as three
// systems of inequalities, one per piece, the point's numbers substituted into
// each inequality, each marked true or false, and the conclusion.
//
//   II:  x < 0, y > 0, x² + y² ≤ R²                 (the quarter disc)
//   I:   x ≥ 0, y > 0, x² + y² ≥ R²/4, x² + y² ≤ R²  (the quarter ring)
//   III: x ≤ 0, y ≤ 0, x + y ≥ −R                   (the triangle)
//
// The point belongs to the region exactly when one of the systems holds, and
// RegionContains (logic/region.h) is that verdict, so the window's verdict and the
// solution are one evaluation and cannot disagree.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logic/membership.h"

// The truth of every inequality of the three systems for one point. Exact for
// every 32-bit argument: x² + y² reaches 2^63, which 64 unsigned bits hold.
struct RegionSystemsTruth {
  // II: x < 0, y > 0, x² + y² ≤ R².
  bool x_negative;
  bool y_positive;
  bool within_outer_arc;
  // I adds x ≥ 0 and x² + y² ≥ R²/4; III is x ≤ 0, y ≤ 0, x + y ≥ −R.
  bool x_not_negative;
  bool outside_inner_arc;
  bool x_not_positive;
  bool y_not_positive;
  bool above_slanted_side;

  bool QuarterDiscHolds() const { return x_negative && y_positive && within_outer_arc; }
  bool QuarterRingHolds() const {
    return x_not_negative && y_positive && outside_inner_arc && within_outer_arc;
  }
  bool TriangleHolds() const { return x_not_positive && y_not_positive && above_slanted_side; }
  bool Inside() const { return QuarterDiscHolds() || QuarterRingHolds() || TriangleHolds(); }
};

// The truth of each inequality for the point (x, y) and the region of the given
// size. For a size below 1 the same inequalities are applied as they stand.
inline RegionSystemsTruth EvaluateRegionSystems(std::int32_t size, std::int32_t x, std::int32_t y) {
  using membership_detail::Square;
  const std::uint64_t q = Square(x) + Square(y);
  const std::uint64_t rr = Square(size);
  // x² + y² ≥ R²/4 in real numbers is 4·q ≥ R², which for integers is q ≥ ceil(R²/4);
  // R² is at most 2^62, so adding 3 cannot wrap, while 4·q could.
  const std::uint64_t quarter_up = (rr + 3) / 4;
  return RegionSystemsTruth{
      x<0, y> 0,
      q <= rr,
      x >= 0,
      q >= quarter_up,
      x <= 0,
      y <= 0,
      std::int64_t{x} + std::int64_t{y} >= -std::int64_t{size},
  };
}

// One inequality of a system with the point's numbers substituted, as text in
// UTF-8 with the minus sign U+2212: "x² + y² ≤ R²" and "(−2)² + 3² = 13 ≤ 25".
struct SolvedInequality {
  std::string statement;
  std::string substituted;
  bool holds;
};

// One system: its number (the coordinate quarter of its piece), the piece it
// describes, its inequalities in the textbook's order, and whether all hold.
struct SolvedSystem {
  std::string_view number;  // "II", "I", "III"
  std::string_view piece;   // "четверть круга", …
  std::vector<SolvedInequality> inequalities;
  bool holds;
  // The first inequality that fails, or nullptr when the system holds.
  const SolvedInequality* FirstFailure() const;
};

struct Solution {
  std::int32_t size;
  std::int32_t x;
  std::int32_t y;
  std::array<SolvedSystem, 3> systems;  // II, I, III
  bool inside;
};

// The solution for the point (x, y) and the region of the given size, for every
// 32-bit argument; its verdict is RegionContains(size, x, y).
Solution SolveRegion(std::int32_t size, std::int32_t x, std::int32_t y);

// One inequality on one line: the inequality, its substitution and whether it
// holds: "x < 0: −2 < 0 — верно".
std::string InequalityLine(const SolvedInequality& inequality);

// The heading: the point, R, R² and R²/4: "Точка (−2; 3), R = 5, R² = 25, R²/4 = 6,25."
std::string SolutionHeading(const Solution& solution);

// The conclusion: "Ответ: точка принадлежит области: выполнена система II." or
// "Ответ: точка не принадлежит области: ни одна из трёх систем не выполнена
// (в системе II неверно x < 0, …)."
std::string SolutionConclusion(const Solution& solution);

// Which arcs, sides and axis stretches belong to the region and which do not, and
// the ends of the belonging ones, one statement a line.
std::vector<std::string_view> BoundaryRuleLines();

// The whole solution as plain UTF-8 text, one line each: the heading, each system
// with one inequality a line and whether it holds, the conclusion, then the
// boundary rule. Every line ends with '\n'.
std::string SolutionText(const Solution& solution);

// The solution on one line, its parts joined by "; ", for a table's cell.
std::string SolutionOneLine(const Solution& solution);
