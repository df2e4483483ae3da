/*
 * Checks how practice points for a worksheet are sorted into kinds, drawn at random and named.
 * KindOfPoint is tested on a table of edges and then against the region's oracle over whole grids.
 * DrawNumber must keep to its bounds and repeat itself for equal seeds, because
 * ChooseWorksheetPoints takes the same generator and a sheet has to be reproducible. The last
 * tests check the chosen points as a set: kinds, places, names and reach.
 */
#include "logic/worksheet_points.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/region_oracle.h"

namespace {

// The arcs compare squares: (-4, 4) gives 32 against 25 and counts as near, just past the outer
// arc. For the small circle 4·(x² + y²) is set against R²: (1, 2) gives 20 against 25 and is near,
// (1, 1) gives only 8 and is plain outside.
struct KindCase {
  const char* name;
  std::int32_t size;
  std::int32_t x;
  std::int32_t y;
  PointKind kind;
};

// Each kind at its edges, for an even and an odd size.
constexpr std::array kKindCases{
    KindCase{"disc_inside", 5, -2, 3, PointKind::kInsideQuarterDisc},
    KindCase{"disc_arc", 5, -3, 4, PointKind::kOnBelongingBound},
    KindCase{"disc_just_past_arc", 5, -4, 4, PointKind::kNearArc},
    KindCase{"ring_inside", 5, 2, 2, PointKind::kInsideQuarterRing},
    KindCase{"ring_outer_arc", 5, 3, 4, PointKind::kOnBelongingBound},
    KindCase{"ring_inner_arc_even", 4, 0, 2, PointKind::kOnBelongingBound},
    KindCase{"ring_inside_small_circle_near", 5, 1, 2, PointKind::kNearArc},
    KindCase{"ring_inside_small_circle_far", 5, 1, 1, PointKind::kOutside},
    KindCase{"ring_side_on_y_axis", 5, 0, 3, PointKind::kOnBelongingBound},
    KindCase{"y_axis_in_small_circle", 5, 0, 2, PointKind::kOnOpenBound},
    KindCase{"x_axis_open_side", 5, 3, 0, PointKind::kOnOpenBound},
    KindCase{"x_axis_hollow_end", 4, 2, 0, PointKind::kOnOpenBound},
    KindCase{"x_axis_outer_end", 5, 5, 0, PointKind::kOnOpenBound},
    KindCase{"x_axis_near_origin", 5, 1, 0, PointKind::kOutside},
    KindCase{"origin", 5, 0, 0, PointKind::kOnBelongingBound},
    KindCase{"triangle_inside", 5, -1, -2, PointKind::kInsideTriangle},
    KindCase{"triangle_slanted_side", 5, -2, -3, PointKind::kOnBelongingBound},
    KindCase{"triangle_corner", 5, 0, -5, PointKind::kOnBelongingBound},
    KindCase{"below_triangle", 5, -3, -3, PointKind::kOutside},
    KindCase{"lower_right", 5, 2, -2, PointKind::kOutside},
    KindCase{"far_above", 5, 0, 6, PointKind::kOutside},
};

TEST(WorksheetPoints, NamesPointsInTurn) {
  const std::pair<std::size_t, const char*> names[] = {{0, "A"},  {1, "B"},  {7, "H"}, {8, "K"},
                                                       {15, "U"}, {16, "A"}, {33, "B"}};
  for (const auto& [index, name] : names)
    EXPECT_EQ(WorksheetPointName(index), name) << index;
}

TEST(WorksheetPoints, KindOfPointTable) {
  for (const KindCase& c : kKindCases) {
    EXPECT_EQ(KindOfPoint(c.size, c.x, c.y), c.kind) << c.name;
  }
}

// A kind says on which side of the verdict a point lies: the pieces' insides
// and the boundaries that belong are in the region, everything else is not.
TEST(WorksheetPoints, KindAgreesWithTheRegionEverywhereNearIt) {
  for (std::int32_t size = 1; size <= kLargestWorksheetSize; ++size) {
    // Two past the worksheet's reach, so that points no sheet would show are sorted correctly as
    // well.
    const std::int32_t reach = WorksheetReach(size) + 2;
    for (std::int32_t x = -reach; x <= reach; ++x) {
      for (std::int32_t y = -reach; y <= reach; ++y) {
        const PointKind kind = KindOfPoint(size, x, y);
        // A new kind that belongs to the region has to be added to this list, or the comparison
        // with the oracle fails.
        const bool inside_kind =
            kind == PointKind::kInsideQuarterDisc || kind == PointKind::kInsideQuarterRing ||
            kind == PointKind::kInsideTriangle || kind == PointKind::kOnBelongingBound;
        EXPECT_EQ(inside_kind, region_oracle::Contains(size, x, y))
            << "R=" << size << " (" << x << "; " << y << ")";
      }
    }
  }
}

TEST(WorksheetPoints, DrawNumberStaysWithinItsBoundsAndReachesThem) {
  std::mt19937 generator(7);
  // A single value, a small range across zero, the full 32-bit range and two values at its top,
  // where a careless high + 1 would overflow.
  const std::array<std::pair<std::int32_t, std::int32_t>, 4> ranges{
      {{0, 0}, {-3, 3}, {INT32_MIN, INT32_MAX}, {INT32_MAX - 1, INT32_MAX}}};
  for (const auto& [low, high] : ranges) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const std::int32_t n = DrawNumber(generator, low, high);
      ASSERT_GE(n, low);
      ASSERT_LE(n, high);
      seen.insert(n);
    }
    // Only narrow ranges can be seen whole in 2000 draws: -3..3 must show all 7 values. The width
    // is taken in 64 bits, since INT32_MAX - INT32_MIN does not fit 32.
    if (std::int64_t{high} - low < 10) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(std::int64_t{high} - low + 1))
          << low << ".." << high;
    }
  }
}

// The draws of a fixed seed are part of the worksheet: the same seed must give
// the same sheet with any standard library, so they are pinned here.
TEST(WorksheetPoints, DrawNumberIsTheSameForTheSameSeed) {
  std::mt19937 generator(2027);
  std::vector<std::int32_t> drawn;
  for (int i = 0; i < 8; ++i)
    drawn.push_back(DrawNumber(generator, -10, 10));
  std::mt19937 again(2027);
  for (const std::int32_t n : drawn)
    EXPECT_EQ(DrawNumber(again, -10, 10), n);
  // mt19937's 10000th number is fixed by the standard; the draw takes it as is.
  std::mt19937 standard;
  // Skips 9999 numbers of the default seed so that the next is the 10000th, 4123659995. The range
  // 0..INT32_MAX has 2^31 values, and the remainder is 4123659995 − 2147483648 = 1976176347.
  standard.discard(9999);
  EXPECT_EQ(DrawNumber(standard, 0, INT32_MAX),
            static_cast<std::int32_t>(4123659995u % 2147483648u));
}

// Serves as a failure message and also as the value compared in the seed test, so two lists count
// as equal there when names, places and order agree. The kind is left out.
std::string Describe(const std::vector<WorksheetPoint>& points) {
  std::string text;
  for (const WorksheetPoint& p : points)
    text += p.name + "(" + std::to_string(p.x) + ";" + std::to_string(p.y) + ") ";
  return text;
}

TEST(WorksheetPoints, FirstPointsCoverEveryKindOfTheSize) {
  for (std::int32_t size = kSmallestDrawnSize; size <= kLargestDrawnSize; ++size) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      std::mt19937 generator(seed);
      // Asking for exactly as many points as there are kinds leaves no room for a repeat: the set
      // below reaches kPointKinds only if each kind came once. It holds for the sizes a sheet may
      // draw, over twenty seeds.
      const std::vector<WorksheetPoint> points =
          ChooseWorksheetPoints(generator, size, kPointKinds);
      ASSERT_EQ(points.size(), static_cast<std::size_t>(kPointKinds)) << size;
      std::set<PointKind> kinds;
      for (const WorksheetPoint& p : points) {
        // The kind stored with a point must be the one KindOfPoint gives for its place, or the
        // count below would rest on wrong labels.
        EXPECT_EQ(KindOfPoint(size, p.x, p.y), p.kind) << Describe(points);
        kinds.insert(p.kind);
      }
      EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kPointKinds))
          << "R=" << size << " seed " << seed << ": " << Describe(points);
    }
  }
}

TEST(WorksheetPoints, PointsAreDifferentNamedInOrderAndWithinReach) {
  for (const std::int32_t size : {1, 2, 5, 10}) {
    std::mt19937 generator(1);
    const std::vector<WorksheetPoint> points =
        ChooseWorksheetPoints(generator, size, kMostWorksheetPoints);
    // Even size 1, with the fewest places in reach, must yield the full number of different
    // points.
    ASSERT_EQ(points.size(), static_cast<std::size_t>(kMostWorksheetPoints)) << size;
    std::set<std::pair<std::int32_t, std::int32_t>> places;
    std::set<std::string> names;
    for (const WorksheetPoint& p : points) {
      EXPECT_LE(std::abs(p.x), WorksheetReach(size));
      EXPECT_LE(std::abs(p.y), WorksheetReach(size));
      places.emplace(p.x, p.y);
      names.insert(p.name);
    }
    EXPECT_EQ(places.size(), points.size()) << Describe(points);
    // Names repeat after sixteen, so this also keeps kMostWorksheetPoints from growing beyond
    // that.
    EXPECT_EQ(names.size(), points.size()) << Describe(points);
    EXPECT_EQ(points.front().name, "A");
    EXPECT_EQ(points[1].name, "B");
  }
}

// Each list gets its own generator, because choosing points advances the generator's state. That
// 42 and 43 give different points is a fact about these two seeds, not a promise for every pair.
TEST(WorksheetPoints, SameSeedSamePointsOtherSeedOtherPoints) {
  std::mt19937 first(42);
  std::mt19937 second(42);
  std::mt19937 other(43);
  const std::string a = Describe(ChooseWorksheetPoints(first, 6, 8));
  EXPECT_EQ(a, Describe(ChooseWorksheetPoints(second, 6, 8)));
  EXPECT_NE(a, Describe(ChooseWorksheetPoints(other, 6, 8)));
}

}  // namespace
