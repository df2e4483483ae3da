#include "raster/ellipse_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "raster/raster.h"
#include "tests/raster/raster_pictures.h"

namespace {

using namespace raster_pictures;

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// ---------------------------------------------------------------------------
// CircleHalfWidth

TEST(CircleHalfWidth, IsTheLargestWidthWithinTheCircle) {
  for (std::int64_t radius = 0; radius <= 300; ++radius) {
    for (std::int64_t offset = 0; offset <= radius; ++offset) {
      const std::int64_t k = CircleHalfWidth(radius, offset);
      const std::int64_t bound = radius * radius - offset * offset;
      ASSERT_TRUE(k >= 0 && k * k <= bound && (k + 1) * (k + 1) > bound)
          << "radius " << radius << ", offset " << offset << ": " << k;
    }
  }
}

// Radii up to the largest the function takes, and the largest axis an ellipse
// within the raster's limit has, stay exact.
TEST(CircleHalfWidth, StaysExactUpToTheLargestRadius) {
  constexpr std::int64_t kLargest = (std::int64_t{1} << 31) - 1;
  for (const std::int64_t radius : {2 * kLimit - 1, 2 * kLimit, kLargest - 1, kLargest}) {
    for (const std::int64_t offset :
         {std::int64_t{0}, std::int64_t{1}, radius / 3, radius / 2, radius - 1, radius}) {
      const auto k = static_cast<UInt128>(CircleHalfWidth(radius, offset));
      const auto r = static_cast<UInt128>(radius);
      const auto o = static_cast<UInt128>(offset);
      const UInt128 bound = (r - o) * (r + o);
      ASSERT_TRUE(k * k <= bound && (k + 1) * (k + 1) > bound)
          << "radius " << radius << ", offset " << offset;
    }
  }
}

// A circle's rows, drawn as the ellipse through its edge pixels, are its
// half-widths either side of the centre: the region's shading takes its rows
// from CircleHalfWidth and its outline from the drawn arcs, and the two agree.
TEST(EllipseRows, ACirclesRowsAreItsHalfWidthsEitherSideOfTheCentre) {
  constexpr std::int64_t kCentreX = 208;
  constexpr std::int64_t kCentreY = -31;
  for (const std::int64_t radius :
       {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{7},
        std::int64_t{100}, std::int64_t{208}, std::int64_t{1000}, kLimit - kCentreX}) {
    const EllipseRows circle(kCentreX - radius, kCentreY - radius, kCentreX + radius,
                             kCentreY + radius);
    for (std::int64_t y = kCentreY - radius - 1; y <= kCentreY + radius + 1; ++y) {
      const Span inside = circle.Inside(y);
      const std::int64_t offset = std::abs(y - kCentreY);
      if (offset > radius) {
        ASSERT_TRUE(inside.empty()) << "radius " << radius << ", row " << y;
        continue;
      }
      const std::int64_t k = CircleHalfWidth(radius, offset);
      ASSERT_EQ(inside.first, kCentreX - k) << "radius " << radius << ", row " << y;
      ASSERT_EQ(inside.last, kCentreX + k) << "radius " << radius << ", row " << y;
    }
  }
}

// A 4 x 4 area gives rows of 2, 4, 4 and 2 pixels, and nothing outside it.
TEST(EllipseRows, InAreaRowsOfASmallDot) {
  const EllipseRows dot = EllipseRows::InArea(10, 20, 14, 24);
  EXPECT_EQ(dot.top(), 20);
  EXPECT_EQ(dot.bottom(), 23);
  const std::int64_t expected[][2] = {{11, 12}, {10, 13}, {10, 13}, {11, 12}};
  for (std::int64_t y = 20; y <= 23; ++y) {
    const Span inside = dot.Inside(y);
    EXPECT_EQ(inside.first, expected[y - 20][0]) << "row " << y;
    EXPECT_EQ(inside.last, expected[y - 20][1]) << "row " << y;
  }
  EXPECT_TRUE(dot.Inside(19).empty());
  EXPECT_TRUE(dot.Inside(24).empty());
}

// ---------------------------------------------------------------------------
// DrawEllipse

// The picture the defining inequality gives, pixel by pixel: '.' outside, '#'
// for inside pixels with a horizontal or vertical neighbour outside, 'o' for
// the rest. Only for ellipses with axes below 2^31.
bool InsideEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   std::int64_t x, std::int64_t y) {
  const Int128 a = x2 > x1 ? x2 - x1 : x1 - x2;
  const Int128 b = y2 > y1 ? y2 - y1 : y1 - y2;
  const Int128 doubled_x = Int128{2} * x - x1 - x2;
  const Int128 doubled_y = Int128{2} * y - y1 - y2;
  if (doubled_x > a || -doubled_x > a || doubled_y > b || -doubled_y > b) {
    return false;
  }
  return doubled_x * doubled_x * b * b + doubled_y * doubled_y * a * a <= a * a * b * b;
}

std::string ExpectedEllipse(int width, int height, std::int64_t x1, std::int64_t y1,
                            std::int64_t x2, std::int64_t y2) {
  Rows rows = BlankRows(width, height, '.');
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!InsideEllipse(x1, y1, x2, y2, x, y)) {
        continue;
      }
      const bool boundary =
          !InsideEllipse(x1, y1, x2, y2, x - 1, y) || !InsideEllipse(x1, y1, x2, y2, x + 1, y) ||
          !InsideEllipse(x1, y1, x2, y2, x, y - 1) || !InsideEllipse(x1, y1, x2, y2, x, y + 1);
      At(rows, x, y) = boundary ? '#' : 'o';
    }
  }
  return Join(rows);
}

// The corners of an ellipse's rectangle, as DrawEllipse() takes them.
struct Corners {
  std::int64_t x1, y1, x2, y2;
};

// Draws the ellipse on a blank image of the given size and compares it with the
// picture the defining inequality gives.
void ExpectDrawnAsTheInequalitySays(int width, int height, const Corners& c) {
  Raster raster(width, height, kBackground);
  raster.DrawEllipse(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
  EXPECT_EQ(Render(raster), ExpectedEllipse(width, height, c.x1, c.y1, c.x2, c.y2))
      << "DrawEllipse(" << Describe({c.x1, c.y1, c.x2, c.y2}) << ")";
}

TEST(RasterEllipse, SmallCircle) {
  Raster raster(13, 13, kBackground);
  raster.DrawEllipse(6, 10, 10, 6, kPen, kBrush);
  EXPECT_EQ(Render(raster), Join({
                                ".............",
                                ".............",
                                ".............",
                                ".............",
                                ".............",
                                ".............",
                                "........#....",
                                ".......#o#...",
                                "......#ooo#..",
                                ".......#o#...",
                                "........#....",
                                ".............",
                                ".............",
                            }));
}

// Filled shapes cover their rectangle up to but not including its right and
// bottom edges: a 4 x 4 area gives a round dot with a 2 x 2 inside, and the
// corners may come in any order.
TEST(RasterEllipse, InAreaCoversTheAreaWithoutItsFarEdges) {
  for (const auto& [x1, y1, x2, y2] :
       {std::array<std::int64_t, 4>{2, 6, 6, 2}, std::array<std::int64_t, 4>{2, 2, 6, 6},
        std::array<std::int64_t, 4>{6, 2, 2, 6}}) {
    Raster raster(8, 8, kBackground);
    raster.DrawEllipseInArea(x1, y1, x2, y2, kPen, kBrush);
    EXPECT_EQ(Render(raster), Join({
                                  "........",
                                  "........",
                                  "...##...",
                                  "..#oo#..",
                                  "..#oo#..",
                                  "...##...",
                                  "........",
                                  "........",
                              }))
        << "DrawEllipseInArea(" << Describe({x1, y1, x2, y2}) << ")";
  }
}

// The outline comes back over the whole area, also where the image ends, so a
// caller can tell what it walls off; areas too large for a mask give none.
TEST(RasterEllipse, InAreaReturnsItsOutline) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
  };
  const Case cases[] = {{2, 2, 6, 6}, {-2, -1, 2, 3}, {1, 1, 8, 6}, {-50, 3, -43, 8}};
  for (const Case& c : cases) {
    Raster raster(8, 8, kBackground);
    const PixelMask outline = raster.DrawEllipseInArea(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
    Raster whole(60, 20, kBackground);
    whole.DrawEllipseInArea(c.x1 + 50, c.y1 + 2, c.x2 + 50, c.y2 + 2, kPen, kBrush);
    SCOPED_TRACE("DrawEllipseInArea(" + Describe({c.x1, c.y1, c.x2, c.y2}) + ")");
    EXPECT_EQ(outline.left, std::min(c.x1, c.x2));
    EXPECT_EQ(outline.top, std::min(c.y1, c.y2));
    ASSERT_EQ(outline.width, std::abs(c.x2 - c.x1));
    ASSERT_EQ(outline.height, std::abs(c.y2 - c.y1));
    for (int y = 0; y < outline.height; ++y) {
      for (int x = 0; x < outline.width; ++x) {
        EXPECT_EQ(outline.Has(x, y),
                  whole.Pixel(outline.left + 50 + x, outline.top + 2 + y) == kPen)
            << "(" << x << ", " << y << ")";
      }
    }
  }
  Raster raster(8, 8, kBackground);
  EXPECT_TRUE(raster.DrawEllipseInArea(0, 0, 257, 256, kPen, kBrush).pixels.empty());
  EXPECT_EQ(raster.DrawEllipseInArea(0, 0, 256, 256, kPen, kBrush).pixels.size(), 65536u);
  EXPECT_TRUE(raster.DrawEllipseInArea(0, 0, 0, 5, kPen, kBrush).pixels.empty());
}

TEST(RasterEllipse, InAreaOfOddSizeAndEmptyArea) {
  Raster raster(9, 7, kBackground);
  raster.DrawEllipseInArea(1, 1, 8, 6, kPen, kBrush);
  EXPECT_EQ(Render(raster), Join({
                                ".........",
                                "..#####..",
                                ".#ooooo#.",
                                ".#ooooo#.",
                                ".#ooooo#.",
                                "..#####..",
                                ".........",
                            }));
  Raster empty(9, 7, kBackground);
  empty.DrawEllipseInArea(3, 1, 3, 6, kPen, kBrush);
  empty.DrawEllipseInArea(1, 4, 8, 4, kPen, kBrush);
  EXPECT_EQ(Render(empty), Render(Raster(9, 7, kBackground)));
}

TEST(RasterEllipse, MatchesTheDefiningInequality) {
  const Corners cases[] = {
      {6, 10, 10, 6},   {1, 1, 14, 11}, {2, 1, 12, 8},  {0, 0, 5, 3},    {3, 2, 4, 9},
      {1, 1, 9, 6},     {0, 0, 17, 15}, {0, 0, 1, 1},   {0, 0, 2, 2},    {4, 4, 7, 7},
      {5, 5, 5, 5},     {2, 1, 2, 7},   {1, 4, 9, 4},   {10, 12, -4, 0}, {-3, -2, 8, 5},
      {7, -9, 30, 20},  {-20, 3, 8, 4}, {3, 0, 12, 13}, {0, 6, 17, 7},   {5, 0, 6, 13},
      {-40, -40, 8, 8}, {9, 9, 60, 70}, {1, 2, 16, 12}, {2, 2, 15, 11},
  };
  for (const Corners& c : cases) {
    ExpectDrawnAsTheInequalitySays(17, 14, c);
  }
}

// Axes near the largest the coordinate limit allows; only the pixels on the
// image are compared.
TEST(RasterEllipse, LargeEllipsesStayExact) {
  constexpr std::int64_t kBig = kLimit - 16;
  const Corners cases[] = {
      {8 - kBig, 6 - kBig / 2, 8, 6 + kBig / 2},  // right edge crosses the image
      {8 - (kBig - 1), 6 - (kBig - 1) / 2, 8, 6 + (kBig - 1) / 2},
      {3, 2 - kBig, 3 + kBig, 2},  // lower left of the outline
      {-kBig, 9, kBig - 1, 16},    // long and flat
      {5, -kBig, 9, kBig},         // tall and thin
      {-kBig / 2, -kBig / 2, 7, 5},
      {-kLimit, 2, kLimit, 5},  // the widest, on its middle rows
  };
  for (const Corners& c : cases) {
    ExpectDrawnAsTheInequalitySays(16, 12, c);
  }
}

TEST(RasterEllipse, HugeEllipsesKeepTheirShapeOnTheImage) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
    Rows expected;
  };
  // At radius 2^18 the right edge of a circle bends by far less than a pixel over
  // the image rows, yet exactly: only the centre row reaches the column of the
  // rectangle's right edge, since B^2 - Y^2 is a square only for Y = 0.
  constexpr std::int64_t kHalf = kLimit / 2;
  const Case cases[] = {
      {-kLimit, -kLimit, kLimit, kLimit, {"oooooo", "oooooo", "oooooo", "oooooo"}},
      {kLimit, kLimit, -kLimit, -kLimit, {"oooooo", "oooooo", "oooooo", "oooooo"}},
      // The last row of a huge ellipse is its centre pixel alone; the row
      // next to it is some two thousand pixels wide.
      {-kLimit, -kLimit, kLimit, 1, {"o#####", "#.....", "......", "......"}},
      {-kLimit, 2, kLimit, kLimit, {"......", "......", "#.....", "o#####"}},
      {-kLimit, -kLimit, kLimit, -1, {"......", "......", "......", "......"}},
      {kLimit / 2, 0, kLimit, 3, {"......", "......", "......", "......"}},
      {-kLimit, -kLimit, -1, kLimit, {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    Raster raster(6, 4, kBackground);
    raster.DrawEllipse(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
    EXPECT_EQ(Render(raster), Join(c.expected))
        << "DrawEllipse(" << Describe({c.x1, c.y1, c.x2, c.y2}) << ")";
  }

  Raster raster(12, 6, kBackground);
  raster.DrawEllipse(4 - 2 * kHalf, 3 - kHalf, 4, 3 + kHalf, kPen, kBrush);
  EXPECT_EQ(Render(raster), Join({"ooo#........", "ooo#........", "ooo#........", "oooo#.......",
                                  "ooo#........", "ooo#........"}));
}

// The outline must shut the inside off from the outside for a 4-connected fill,
// so a fill from the centre never paints a pixel outside the ellipse.
TEST(RasterEllipse, OutlineHoldsAFillInside) {
  for (std::int64_t a = 0; a <= 24; ++a) {
    for (std::int64_t b = 0; b <= 24; ++b) {
      const std::int64_t x1 = 20 - a / 2;
      const std::int64_t y1 = 20 - b / 2;
      Raster raster(41, 41, kBackground);
      raster.DrawEllipse(x1, y1, x1 + a, y1 + b, kPen, kBrush);
      const std::vector<Point> interior = PixelsOf(raster, kBrush);
      if (interior.empty()) {
        continue;  // all outline: nothing to fill
      }
      raster.BorderFill(interior.front().first, interior.front().second, kPen, kWhite);
      for (const auto& [x, y] : PixelsOf(raster, kWhite)) {
        ASSERT_TRUE(InsideEllipse(x1, y1, x1 + a, y1 + b, x, y))
            << "fill escaped to (" << x << ", " << y << ") from the ellipse "
            << Describe({x1, y1, x1 + a, y1 + b}) << "\n"
            << Render(raster);
      }
    }
  }
}

}  // namespace
