#include "raster/line_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "raster/raster.h"
#include "tests/raster/raster_pictures.h"

namespace {

using namespace raster_pictures;

// ---------------------------------------------------------------------------
// WalkLine

// The walk hands out (major, minor) in step order from the start, one pixel per
// step, rounds the minor offset to the nearest with ties away from the start,
// and leaves out the steps whose pixel falls off the image on either axis.
TEST(LineWalk, VisitsEachStepOnTheImageInOrder) {
  struct Case {
    std::string_view what;
    std::int64_t major_start, minor_start, major_delta, minor_delta, major_size, minor_size;
    std::vector<Point> expected;
  };
  const Case cases[] = {
      {"half a rise per step, forwards", 0, 0, 4, 2, 10, 10, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"a quarter rise per step, backwards",
       5,
       5,
       -4,
       -1,
       10,
       10,
       {{5, 5}, {4, 5}, {3, 4}, {2, 4}}},
      {"clipped at both ends of the major axis", -2, 0, 6, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}}},
      {"the minor coordinate leaving the image", 0, 1, 4, -4, 10, 10, {{0, 1}, {1, 0}}},
      {"wholly beyond the major axis", 12, 0, 5, 1, 10, 10, {}},
  };
  for (const Case& c : cases) {
    std::vector<Point> visited;
    WalkLine(c.major_start, c.minor_start, c.major_delta, c.minor_delta, c.major_size, c.minor_size,
             [&](std::int64_t major, std::int64_t minor) { visited.emplace_back(major, minor); });
    EXPECT_EQ(visited, c.expected) << c.what;
  }
}

// ---------------------------------------------------------------------------
// DrawLine

TEST(RasterLine, EveryOctantDrawsTheStartButNotTheEnd) {
  struct Case {
    std::int64_t x1, y1;
    std::vector<Point> expected;  // sorted by x, then y
  };
  // All lines start at (5, 5). Slopes of 1/2 put every other pixel on a tie,
  // which goes to the coordinate farther from the start.
  const Case cases[] = {
      {9, 7, {{5, 5}, {6, 6}, {7, 6}, {8, 7}}},
      {7, 9, {{5, 5}, {6, 6}, {6, 7}, {7, 8}}},
      {3, 9, {{3, 8}, {4, 6}, {4, 7}, {5, 5}}},
      {1, 7, {{2, 7}, {3, 6}, {4, 6}, {5, 5}}},
      {1, 3, {{2, 3}, {3, 4}, {4, 4}, {5, 5}}},
      {3, 1, {{3, 2}, {4, 3}, {4, 4}, {5, 5}}},
      {7, 1, {{5, 5}, {6, 3}, {6, 4}, {7, 2}}},
      {9, 3, {{5, 5}, {6, 4}, {7, 4}, {8, 3}}},
      {8, 6, {{5, 5}, {6, 5}, {7, 6}}},
      {2, 4, {{3, 4}, {4, 5}, {5, 5}}},
      {9, 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
      {1, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {5, 9, {{5, 5}, {5, 6}, {5, 7}, {5, 8}}},
      {5, 1, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
      {8, 8, {{5, 5}, {6, 6}, {7, 7}}},
      {2, 8, {{3, 7}, {4, 6}, {5, 5}}},
      {2, 2, {{3, 3}, {4, 4}, {5, 5}}},
      {8, 2, {{5, 5}, {6, 4}, {7, 3}}},
      {6, 6, {{5, 5}}},
      {4, 6, {{5, 5}}},
  };
  for (const Case& c : cases) {
    Raster raster(11, 11, kBackground);
    raster.DrawLine(5, 5, c.x1, c.y1, kPen);
    EXPECT_EQ(PixelsOf(raster, kPen), c.expected)
        << "line (5, 5) -> (" << c.x1 << ", " << c.y1 << ")\n"
        << Render(raster);
  }
}

TEST(RasterLine, ZeroLengthLineDrawsNothing) {
  const Point points[] = {{0, 0}, {3, 2}, {6, 4}, {-1, -1}, {kLimit, -kLimit}};
  for (const auto& [x, y] : points) {
    Raster raster(7, 5, kBackground);
    raster.DrawLine(x, y, x, y, kPen);
    EXPECT_TRUE(PixelsOf(raster, kPen).empty()) << "(" << x << ", " << y << ")";
  }
}

TEST(RasterLine, AxisLinesAreClippedSpans) {
  struct Case {
    std::int64_t x0, y0, x1, y1;
    Rows expected;
  };
  const Case cases[] = {
      {1, 1, 5, 1, {".......", ".####..", ".......", "......."}},
      {5, 1, 1, 1, {".......", "..####.", ".......", "......."}},
      {2, 0, 2, 3, {"..#....", "..#....", "..#....", "......."}},
      {2, 3, 2, 0, {".......", "..#....", "..#....", "..#...."}},
      {-5, 2, 99, 2, {".......", ".......", "#######", "......."}},
      {99, 2, -5, 2, {".......", ".......", "#######", "......."}},
      {6, -kLimit, 6, kLimit, {"......#", "......#", "......#", "......#"}},
      {0, 4, 6, 4, {".......", ".......", ".......", "......."}},
      {7, 0, 7, 3, {".......", ".......", ".......", "......."}},
      {-kLimit, -1, kLimit, -1, {".......", ".......", ".......", "......."}},
  };
  for (const Case& c : cases) {
    Raster raster(7, 4, kBackground);
    raster.DrawLine(c.x0, c.y0, c.x1, c.y1, kPen);
    EXPECT_EQ(Render(raster), Join(c.expected))
        << "DrawLine(" << Describe({c.x0, c.y0, c.x1, c.y1}) << ")";
  }
}

// Checks, for every line from the centre of a 21 x 21 image to every end point
// around it, that each step along the major axis has one pixel, that it is the
// nearest to the ideal line with ties away from the start, and that the end is
// left out.
TEST(RasterLine, PixelsAreNearestToTheIdealLine) {
  constexpr std::int64_t kStart = 10;
  for (std::int64_t x1 = 0; x1 <= 20; ++x1) {
    for (std::int64_t y1 = 0; y1 <= 20; ++y1) {
      Raster raster(21, 21, kBackground);
      raster.DrawLine(kStart, kStart, x1, y1, kPen);
      const std::vector<Point> drawn = PixelsOf(raster, kPen);
      const std::int64_t dx = x1 - kStart;
      const std::int64_t dy = y1 - kStart;
      const bool x_major = std::abs(dx) >= std::abs(dy);
      const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
      const std::int64_t rise = std::min(std::abs(dx), std::abs(dy));
      const std::int64_t minor_delta = x_major ? dy : dx;
      SCOPED_TRACE("line (10, 10) -> (" + std::to_string(x1) + ", " + std::to_string(y1) + ")\n" +
                   Render(raster));
      ASSERT_EQ(static_cast<std::int64_t>(drawn.size()), steps);
      std::set<std::int64_t> majors;
      for (const auto& [x, y] : drawn) {
        const std::int64_t step = std::abs(x_major ? x - kStart : y - kStart);
        const std::int64_t minor_offset = x_major ? y - kStart : x - kStart;
        majors.insert(step);
        EXPECT_LT(step, steps) << "pixel (" << x << ", " << y << ") is at or past the end";
        EXPECT_TRUE(minor_offset == 0 || (minor_offset > 0) == (minor_delta > 0))
            << "pixel (" << x << ", " << y << ") goes the wrong way";
        // |offset - step * rise / steps| <= 1/2, and a tie lies away from the start.
        const std::int64_t error = 2 * std::abs(minor_offset) * steps - 2 * step * rise;
        EXPECT_TRUE(std::abs(error) < steps || error == steps)
            << "pixel (" << x << ", " << y << ") is not the nearest";
      }
      EXPECT_EQ(static_cast<std::int64_t>(majors.size()), steps) << "a major step has two pixels";
    }
  }
}

// A line's pixels on the image are those of the infinite ideal line through
// its start, so moving the end points far away along that line changes none.
TEST(RasterLine, FarEndPointsDrawTheSamePixelsAsNearOnes) {
  struct Case {
    std::int64_t dir_x, dir_y, anchor_x, anchor_y;
  };
  const Case cases[] = {
      {7, 3, 10, 6},  {-7, 3, 10, 6}, {3, 7, 10, 6},    {3, -7, 11, 7}, {1, 1, 4, 2},
      {-1, 1, 13, 2}, {2, 1, 0, 0},   {-5, -2, 23, 15}, {1, 0, 5, 9},   {5, 4, 12, 8},
  };
  for (const Case& c : cases) {
    const std::int64_t longest = std::max(std::abs(c.dir_x), std::abs(c.dir_y));
    const std::int64_t far = (kLimit - 64) / longest;
    constexpr std::int64_t kNear = 60;
    Raster long_line(24, 16, kBackground);
    Raster short_line(24, 16, kBackground);
    long_line.DrawLine(c.anchor_x - far * c.dir_x, c.anchor_y - far * c.dir_y,
                       c.anchor_x + far * c.dir_x, c.anchor_y + far * c.dir_y, kPen);
    short_line.DrawLine(c.anchor_x - kNear * c.dir_x, c.anchor_y - kNear * c.dir_y,
                        c.anchor_x + kNear * c.dir_x, c.anchor_y + kNear * c.dir_y, kPen);
    EXPECT_EQ(Render(long_line), Render(short_line))
        << "direction (" << c.dir_x << ", " << c.dir_y << ") through (" << c.anchor_x << ", "
        << c.anchor_y << ")";
    EXPECT_FALSE(PixelsOf(long_line, kPen).empty())
        << "direction (" << c.dir_x << ", " << c.dir_y << ") should cross the image";
  }
}

// From x = -2^40 to 2^40 the line climbs two rows, so on the image, around its
// middle, it lies on the row in between, whichever way it is drawn.
TEST(RasterLine, LinesBetweenTheLimitsCrossTheImageInTheMiddle) {
  struct Case {
    std::int64_t x0, y0, x1, y1;
    Rows expected;
  };
  const Rows row2 = {"........", "........", "########", "........", "........"};
  const Rows column3 = {"...#....", "...#....", "...#....", "...#....", "...#...."};
  const Case cases[] = {
      {-kLimit, 1, kLimit, 3, row2},
      {kLimit, 3, -kLimit, 1, row2},
      {-kLimit, 3, kLimit, 1, row2},
      {2, -kLimit, 4, kLimit, column3},
      {4, kLimit, 2, -kLimit, column3},
      {-kLimit,
       -kLimit,
       kLimit,
       kLimit,
       {"#.......", ".#......", "..#.....", "...#....", "....#..."}},
      {kLimit - 1,
       -kLimit,
       -kLimit + 1,
       kLimit - 2,  // y = -x - 1 misses the corner
       {"........", "........", "........", "........", "........"}},
  };
  for (const Case& c : cases) {
    Raster raster(8, 5, kBackground);
    raster.DrawLine(c.x0, c.y0, c.x1, c.y1, kPen);
    EXPECT_EQ(Render(raster), Join(c.expected))
        << "DrawLine(" << Describe({c.x0, c.y0, c.x1, c.y1}) << ")";
  }
}

}  // namespace
