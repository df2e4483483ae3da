/*
 * Checks RegionContains, which decides whether an integer point lies in a figure scaled by R, and
 * the two verdict texts. Hand-picked points cover the edges and the 32-bit extremes, and a grid
 * sweep compares small sizes with a separate oracle. The expected answers describe a quarter disc
 * of radius R at upper left, a triangle at lower left and a ring between radii R/2 and R at upper
 * right, with edges belonging to the region.
 */
#include "logic/region.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/region_oracle.h"

namespace {

struct PointCase {
  std::int32_t size, x, y;
  bool inside;
  std::string_view why;
};

// Typed as int32_t to match the fields of PointCase. The table uses -kMax but not -kMin, which 32
// bits can't hold.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Odd sizes guard against halving R in integers: for R 5 the small radius is 2.5, so (0, 2) is out
// and (0, 3) is in, while a radius cut to 2 would accept both. The extreme rows guard against
// 32-bit arithmetic: kMin + kMin would wrap to 0 and seem to lie within the triangle, and 40000
// squared twice is 3200000000, past kMax. For R kMax the arc crosses the diagonal at about
// 1518500249.3, between the two neighbouring rows.
constexpr PointCase kCases[] = {
    {4, 0, 0, true, "origin"},
    {4, -4, 0, true, "left corner of the triangle"},
    {4, -5, 0, false, "past the triangle on the negative x axis"},
    {4, 2, 0, false, "positive x axis"},
    {4, 4, 0, false, "positive x axis at the large circle"},
    {4, 0, 4, true, "on the large circle"},
    {4, 0, 5, false, "above the large circle"},
    {4, 0, 2, true, "on the small circle"},
    {4, 0, 1, false, "inside the small circle on the y axis"},
    {4, 1, 1, false, "inside the small circle"},
    {4, 2, 1, true, "just outside the small circle"},
    {4, 2, 3, true, "inside the ring"},
    {4, 3, 3, false, "outside the large circle to the upper right"},
    {4, -1, 1, true, "quarter disc near the origin"},
    {4, -3, 3, false, "outside the quarter disc"},
    {4, -2, -2, true, "on the slanted side"},
    {4, -3, -2, false, "beyond the slanted side"},
    {4, 0, -4, true, "bottom corner of the triangle"},
    {4, 0, -5, false, "below the triangle"},
    {4, 1, -1, false, "lower-right quadrant"},
    {5, 2, 1, false, "inside the small circle of an odd size"},
    {5, 2, 2, true, "outside the small circle of an odd size"},
    {5, 0, 2, false, "y axis inside the small circle"},
    {5, 0, 3, true, "y axis in the ring"},
    {5, 3, 4, true, "on the large circle off the axes"},
    {5, 4, 4, false, "outside the large circle"},
    {5, -3, -2, true, "on the slanted side"},
    {5, -3, -3, false, "beyond the slanted side"},
    {10, 3, 4, true, "on the small circle off the axes"},
    {10, 0, 4, false, "inside the small circle"},
    {1, 0, 1, true, "top of the smallest region"},
    {1, 1, 0, false, "positive x axis of the smallest region"},
    {1, -1, 1, false, "outside the smallest quarter disc"},
    {1, -40000, 40000, false, "squares beyond 32 bits"},
    {20, kMin, kMin, false, "both coordinates lowest"},
    {20, kMax, kMax, false, "both coordinates highest"},
    {20, kMin, 1, false, "far left"},
    {kMax, kMin, kMin, false, "largest size, sum beyond 32 bits"},
    {kMax, kMin, 0, false, "largest size, just past the triangle"},
    {kMax, -kMax, 0, true, "largest size, triangle corner"},
    {kMax, 0, kMax, true, "largest size, top of the large circle"},
    {kMax, kMax, 0, false, "largest size, positive x axis"},
    {kMax, -1518500249, 1518500249, true, "largest size, inside near the arc"},
    {kMax, -1518500250, 1518500250, false, "largest size, outside near the arc"},
    {kMax, 0, 1073741824, true, "largest size, small circle on the y axis"},
    {kMax, 0, 1073741823, false, "largest size, inside the small circle"},
};

TEST(RegionContains, JudgesTheBoundaries) {
  for (const PointCase& row : kCases) {
    EXPECT_EQ(RegionContains(row.size, row.x, row.y), row.inside)
        << row.why << ": R=" << row.size << " X=" << row.x << " Y=" << row.y;
  }
}

// Against the region read apart from the program (tests/support/region_oracle.h).
TEST(RegionContains, MatchesTheOracleAroundEveryValidSize) {
  for (int size = 1; size <= 20; ++size) {
    // Three steps beyond the figure on each side, so points outside it are compared as well; for R
    // 20 that is a 47 by 47 grid.
    const int reach = size + 3;
    for (int x = -reach; x <= reach; ++x) {
      for (int y = -reach; y <= reach; ++y) {
        // Fatal, so a broken rule reports its first wrong point instead of flooding the log.
        ASSERT_EQ(RegionContains(size, x, y), region_oracle::Contains(size, x, y))
            << "R=" << size << " X=" << x << " Y=" << y;
      }
    }
  }
}

TEST(VerdictText, NamesBothVerdicts) {
  EXPECT_EQ(VerdictText(true), "Принадлежит");
  EXPECT_EQ(VerdictText(false), "Не принадлежит");
}

}  // namespace
