/*
 * Checks the worked solution of whether a point lies in the region of size R, which three systems
 * of inequalities describe: a quarter disc, a quarter ring and a triangle. CheckPoint works out
 * each inequality again in 128 bits and compares SolveRegion, RegionContains, DecideMembership and
 * the oracle with the result. Grids around small regions, the 32-bit extremes and a table of edge
 * cases all go through it. The other tests pin the Russian text built from a solution, both in
 * full and on one line.
 */
#include "logic/solution.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "logic/membership.h"
#include "logic/region.h"
#include "tests/support/region_oracle.h"

namespace {

// 64 bits are too few here: with x and y both -2147483648, x² + y² is 2^63, one past the signed
// maximum, and four times that is 2^65. The __extension__ mark keeps pedantic builds from warning
// about the non-standard type.
__extension__ typedef __int128 Wide;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Each inequality of the three systems worked out here in 128 bits, with R²/4
// compared as 4·(x² + y²) against R², straight from the rule.
struct ExpectedTruth {
  // Expected fills these by position, so their order must match its return list.
  bool x_negative, y_positive, within_outer, x_not_negative, outside_inner, x_not_positive,
      y_not_positive, above_slanted;
};

ExpectedTruth Expected(std::int32_t size, std::int32_t x, std::int32_t y) {
  // One operand is widened before each multiplication; widening the finished product would come
  // too late, after the overflow.
  const Wide q = Wide{x} * x + Wide{y} * y;
  const Wide rr = Wide{size} * size;
  // Multiplying by four avoids the fraction in R²/4. For R = 5 the point (0, 2) gives 16 ≥ 25,
  // false, and (0, 3) gives 36 ≥ 25, true. R is widened before its sign is changed, because -kMin
  // does not fit 32 bits.
  return {x<0, y> 0, q <= rr, x >= 0, 4 * q >= rr, x <= 0, y <= 0, Wide{x} + y >= -Wide{size}};
}

std::string Where(std::int32_t size, std::int32_t x, std::int32_t y) {
  return "R=" + std::to_string(size) + " X=" + std::to_string(x) + " Y=" + std::to_string(y);
}

// Every inequality's truth, every system's, and the verdict, against the rule
// worked out apart and against the region's oracle; the texts' marks follow the
// truths, and the reason's decision agrees.
void CheckPoint(std::int32_t size, std::int32_t x, std::int32_t y) {
  // A failed ASSERT in this helper leaves only the helper, so the callers' loops go on to the next
  // point.
  const ExpectedTruth e = Expected(size, x, y);
  const Solution s = SolveRegion(size, x, y);
  const bool expected_disc = e.x_negative && e.y_positive && e.within_outer;
  const bool expected_ring = e.x_not_negative && e.y_positive && e.outside_inner && e.within_outer;
  const bool expected_triangle = e.x_not_positive && e.y_not_positive && e.above_slanted;
  // Rows stand in the order of s.systems: II, I, III. The ring alone has four inequalities; the
  // unused fourth place of the other rows is false and is not read, as the loop runs to the size
  // asserted below.
  const bool expected_systems[3][4] = {
      {e.x_negative, e.y_positive, e.within_outer},
      {e.x_not_negative, e.y_positive, e.outside_inner, e.within_outer},
      {e.x_not_positive, e.y_not_positive, e.above_slanted},
  };
  const bool expected_holds[3] = {expected_disc, expected_ring, expected_triangle};
  for (int i = 0; i < 3; ++i) {
    const SolvedSystem& system = s.systems[static_cast<std::size_t>(i)];
    ASSERT_EQ(system.inequalities.size(), i == 1 ? 4u : 3u);
    for (std::size_t k = 0; k < system.inequalities.size(); ++k) {
      ASSERT_EQ(system.inequalities[k].holds, expected_systems[i][k])
          << Where(size, x, y) << " system " << system.number << " "
          << system.inequalities[k].statement;
      ASSERT_TRUE(InequalityLine(system.inequalities[k])
                      .ends_with(expected_systems[i][k] ? " — верно" : " — неверно"))
          << Where(size, x, y);
    }
    ASSERT_EQ(system.holds, expected_holds[i]) << Where(size, x, y) << " " << system.number;
    // FirstFailure gives null exactly when the system holds; the conclusion names these failures
    // for a point outside.
    ASSERT_EQ(system.FirstFailure() == nullptr, system.holds) << Where(size, x, y);
  }
  const bool inside = expected_disc || expected_ring || expected_triangle;
  ASSERT_EQ(s.inside, inside) << Where(size, x, y);
  ASSERT_EQ(RegionContains(size, x, y), inside) << Where(size, x, y);
  ASSERT_EQ(DecideMembership(size, x, y).inside, inside) << Where(size, x, y);
  ASSERT_EQ(region_oracle::Contains(size, x, y), inside) << Where(size, x, y);
  // Neither opening is a prefix of the other, since "не" comes right after "точка", so a wrong
  // verdict cannot match by chance.
  ASSERT_TRUE(SolutionConclusion(s).starts_with(inside ? "Ответ: точка принадлежит"
                                                       : "Ответ: точка не принадлежит"))
      << Where(size, x, y);
}

TEST(SolveRegion, FollowsTheRuleOnAGridAroundTheRegion) {
  for (const std::int32_t size : {1, 2, 3, 4, 5, 7, 10, 20}) {
    // Three past R on each side brings in points outside every boundary. For R = 20 that is 47 by
    // 47 points.
    const std::int32_t reach = size + 3;
    for (std::int32_t x = -reach; x <= reach; ++x) {
      for (std::int32_t y = -reach; y <= reach; ++y)
        CheckPoint(size, x, y);
    }
  }
}

TEST(SolveRegion, FollowsTheRuleAtThe32BitExtremes) {
  const std::int32_t values[] = {kMin, kMin + 1, -1073741824, -1, 0, 1, 1073741824, kMax - 1, kMax};
  // Zero and negative sizes are checked too, by the formulas alone. For R = -1 the square is still
  // 1, so (0, 1) satisfies system I.
  for (const std::int32_t size : {1, 20, 1073741824, kMax - 1, kMax, 0, -1, kMin}) {
    for (const std::int32_t x : values) {
      for (const std::int32_t y : values)
        CheckPoint(size, x, y);
    }
  }
  // Each boundary of the largest region, with a point on it and one just past it.
  CheckPoint(kMax, -1518500249, 1518500249);
  // 1518500250·√2 is about 2147483648.02, just past R = 2147483647, while the point before it
  // falls just short. Below, 2·1073741824 is one more than R, so it clears the inner arc, and
  // 2·1073741823 is one less. The last pair is the triangle's corner and its left neighbour.
  CheckPoint(kMax, -1518500250, 1518500250);
  CheckPoint(kMax, 0, 1073741824);
  CheckPoint(kMax, 0, 1073741823);
  CheckPoint(kMax, -kMax, 0);
  CheckPoint(kMax, kMin, 0);
}

// The rule's own table of edge cases, with the system that holds: the verdict
// inside names it, outside none holds.
struct EdgeCase {
  std::int32_t size, x, y;
  std::string_view held;  // "" when the point is outside
};

// The last two rows catch arithmetic done in 32 bits. 40000² twice is 3200000000, which would wrap
// to a negative number and pass as within R² = 1. kMin + kMin would wrap to 0 and pass as ≥ −20.
constexpr EdgeCase kEdgeCases[] = {
    {4, 0, 0, "III"}, {4, -4, 0, "III"},      {4, -5, 0, ""},       {4, 2, 0, ""},
    {4, 4, 0, ""},    {4, 0, 4, "I"},         {4, 0, 5, ""},        {4, 0, 2, "I"},
    {4, 0, 1, ""},    {4, 1, 1, ""},          {4, 2, 1, "I"},       {4, 2, 3, "I"},
    {4, 3, 3, ""},    {4, -1, 1, "II"},       {4, -3, 3, ""},       {4, -2, -2, "III"},
    {4, -3, -2, ""},  {4, 0, -4, "III"},      {4, 0, -5, ""},       {4, 1, -1, ""},
    {5, 2, 1, ""},    {5, 2, 2, "I"},         {5, 0, 2, ""},        {5, 0, 3, "I"},
    {5, 3, 4, "I"},   {5, 4, 4, ""},          {5, -3, -2, "III"},   {5, -3, -3, ""},
    {10, 3, 4, "I"},  {10, 0, 4, ""},         {1, 0, 1, "I"},       {1, 1, 0, ""},
    {1, -1, 1, ""},   {1, -40000, 40000, ""}, {20, kMin, kMin, ""},
};

TEST(SolveRegion, NamesTheSystemThatHoldsInTheEdgeCases) {
  for (const EdgeCase& row : kEdgeCases) {
    const Solution s = SolveRegion(row.size, row.x, row.y);
    const std::string conclusion = SolutionConclusion(s);
    if (row.held.empty()) {
      EXPECT_FALSE(s.inside) << Where(row.size, row.x, row.y);
      EXPECT_NE(conclusion.find("ни одна из трёх систем не выполнена"), std::string::npos)
          << Where(row.size, row.x, row.y);
    } else {
      EXPECT_TRUE(s.inside) << Where(row.size, row.x, row.y);
      EXPECT_EQ(conclusion, "Ответ: точка принадлежит области: выполнена система " +
                                std::string(row.held) + ".")
          << Where(row.size, row.x, row.y);
    }
    CheckPoint(row.size, row.x, row.y);
  }
}

TEST(SolutionText, WritesEachInequalityWithThePointSubstituted) {
  // The point has one negative and one positive coordinate, so the text shows brackets around a
  // negative number where it is squared, and none when it opens a sum or stands alone. The
  // fraction uses a decimal comma: 25/4 is 6,25.
  const std::string text = SolutionText(SolveRegion(5, -2, 3));
  const std::string_view expected_start =
      "Точка (−2; 3), R = 5, R² = 25, R²/4 = 6,25.\n"
      "Система II (четверть круга):\n"
      "  x < 0: −2 < 0 — верно\n"
      "  y > 0: 3 > 0 — верно\n"
      "  x² + y² ≤ R²: (−2)² + 3² = 13 ≤ 25 — верно\n"
      "  система выполнена\n"
      "Система I (четверть кольца):\n"
      "  x ≥ 0: −2 ≥ 0 — неверно\n"
      "  y > 0: 3 > 0 — верно\n"
      "  x² + y² ≥ R²/4: (−2)² + 3² = 13 ≥ 6,25 — верно\n"
      "  x² + y² ≤ R²: (−2)² + 3² = 13 ≤ 25 — верно\n"
      "  система не выполнена\n"
      "Система III (треугольник):\n"
      "  x ≤ 0: −2 ≤ 0 — верно\n"
      "  y ≤ 0: 3 ≤ 0 — неверно\n"
      "  x + y ≥ −R: −2 + 3 = 1 ≥ −5 — верно\n"
      "  система не выполнена\n"
      "Ответ: точка принадлежит области: выполнена система II.\n"
      "Граница области:\n";
  EXPECT_EQ(text.substr(0, expected_start.size()), expected_start);
  // The boundary lines come from BoundaryRuleLines itself, so rewording them does not break this
  // test, but dropping one from the text does.
  for (const std::string_view line : BoundaryRuleLines())
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
}

TEST(SolutionText, NamesEachSystemsFirstFailureWhenThePointIsOutside) {
  // Only the first failure of each system is named, in the order its inequalities are written. At
  // (3, 0) system II also fails y > 0, yet x < 0 comes first.
  EXPECT_EQ(SolutionConclusion(SolveRegion(5, 3, 0)),
            "Ответ: точка не принадлежит области: ни одна из трёх систем не выполнена (в системе "
            "II неверно x < 0, в системе I неверно y > 0, в системе III неверно x ≤ 0).");
  EXPECT_EQ(SolutionConclusion(SolveRegion(5, 0, 1)),
            "Ответ: точка не принадлежит области: ни одна из трёх систем не выполнена (в системе "
            "II неверно x < 0, в системе I неверно x² + y² ≥ R²/4, в системе III неверно y ≤ 0).");
}

TEST(SolutionText, WritesTheExtremesDigitForDigit) {
  // The sum of squares here, 9223372036854775808, is 2^63 and does not fit a signed 64-bit number,
  // so the printed digits show that the text is made from wider values.
  const std::string text = SolutionText(SolveRegion(kMax, kMin, kMin));
  for (const std::string_view part : {
           "Точка (−2147483648; −2147483648), R = 2147483647, R² = 4611686014132420609, "
           "R²/4 = 1152921503533105152,25.\n",
           "  x² + y² ≤ R²: (−2147483648)² + (−2147483648)² = 9223372036854775808 ≤ "
           "4611686014132420609 — неверно\n",
           "  x + y ≥ −R: −2147483648 + (−2147483648) = −4294967296 ≥ −2147483647 — неверно\n",
       }) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

TEST(SolutionOneLine, HoldsTheWholeSolutionOnOneLine) {
  // (0, −5) is the triangle's lower corner, where x + y equals −R exactly, so the line shows an
  // equality that counts as true.
  const std::string line = SolutionOneLine(SolveRegion(5, 0, -5));
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_TRUE(line.starts_with("система II: x < 0: 0 < 0 — неверно, "));
  EXPECT_NE(line.find("x + y ≥ −R: 0 + (−5) = −5 ≥ −5 — верно, выполнена; "), std::string::npos);
  EXPECT_TRUE(line.ends_with("Ответ: точка принадлежит области: выполнена система III."));
}

}  // namespace
