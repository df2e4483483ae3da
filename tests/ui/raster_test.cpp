#include "raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

__extension__ using Int128 = __int128;

using Point = std::pair<std::int64_t, std::int64_t>;
using Rows = std::vector<std::string>;

constexpr std::uint32_t kBackground = 0xFFF0F0F0;
constexpr std::uint32_t kPen = 0xFF000000;
constexpr std::uint32_t kBrush = 0xFF00A000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

constexpr std::int64_t kLimit = Raster::kCoordinateLimit;
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Pictures stand for colours by one character each: '.' background, '#' pen,
// 'o' brush, 'r' red, 'w' white; '?' marks a colour none of the tests use.
char symbolOf(std::uint32_t colour) {
  switch (colour) {
    case kBackground:
      return '.';
    case kPen:
      return '#';
    case kBrush:
      return 'o';
    case kRed:
      return 'r';
    case kWhite:
      return 'w';
    default:
      return '?';
  }
}

std::uint32_t colourOf(char symbol) {
  switch (symbol) {
    case '#':
      return kPen;
    case 'o':
      return kBrush;
    case 'r':
      return kRed;
    case 'w':
      return kWhite;
    default:
      return kBackground;
  }
}

std::string join(const Rows& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text += row;
    text += '\n';
  }
  return text;
}

// The raster as a picture, one line per row, so that a failed comparison shows
// both images.
std::string render(const Raster& raster) {
  Rows rows(raster.height(), std::string(raster.width(), ' '));
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      rows[y][x] = symbolOf(raster.pixel(x, y));
    }
  }
  return join(rows);
}

Raster fromPicture(const Rows& rows) {
  Raster raster(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), kBackground);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      raster.setPixel(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y),
                      colourOf(rows[y][x]));
    }
  }
  return raster;
}

// The pixels of one colour, sorted by x and then y.
std::vector<Point> pixelsOf(const Raster& raster, std::uint32_t colour) {
  std::vector<Point> points;
  for (int x = 0; x < raster.width(); ++x) {
    for (int y = 0; y < raster.height(); ++y) {
      if (raster.pixel(x, y) == colour) {
        points.emplace_back(x, y);
      }
    }
  }
  return points;
}

// The first few pixels where two equally sized rasters differ, or "" when they
// agree; for images too large to print whole.
std::string differences(const Raster& actual, const Raster& expected) {
  std::ostringstream out;
  int shown = 0;
  for (int y = 0; y < actual.height() && shown < 8; ++y) {
    for (int x = 0; x < actual.width() && shown < 8; ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        out << "(" << x << ", " << y << "): got " << std::hex << actual.pixel(x, y) << ", want "
            << expected.pixel(x, y) << std::dec << "\n";
        ++shown;
      }
    }
  }
  return out.str();
}

std::string describe(const std::vector<std::int64_t>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i == 0 ? "" : ", ") << values[i];
  }
  return out.str();
}

// ---------------------------------------------------------------------------
// Basics

TEST(RasterBasics, StartsFilledAndKeepsPixelsRowMajor) {
  Raster raster(4, 3, kBackground);
  EXPECT_EQ(raster.width(), 4);
  EXPECT_EQ(raster.height(), 3);
  EXPECT_EQ(render(raster), join({"....", "....", "...."}));

  raster.setPixel(3, 1, kPen);
  raster.setPixel(0, 2, kBrush);
  EXPECT_EQ(raster.data()[1 * 4 + 3], kPen);
  EXPECT_EQ(raster.data()[2 * 4 + 0], kBrush);
  EXPECT_EQ(render(raster), join({"....", "...#", "o..."}));

  raster.fill(kRed);
  EXPECT_EQ(render(raster), join({"rrrr", "rrrr", "rrrr"}));
}

TEST(RasterBasics, NegativeSizeGivesAnEmptyImage) {
  const Raster raster(-3, 5, kBackground);
  EXPECT_EQ(raster.width(), 0);
  EXPECT_EQ(raster.height(), 5);
  EXPECT_FALSE(raster.contains(0, 0));
}

TEST(RasterBasics, ContainsExactlyTheImagePixels) {
  struct Case {
    std::int64_t x, y;
    bool inside;
  };
  const Case cases[] = {
      {0, 0, true},
      {4, 2, true},
      {5, 0, false},
      {0, 3, false},
      {-1, 0, false},
      {0, -1, false},
      {4, 3, false},
      {kMin64, 0, false},
      {0, kMax64, false},
      {kMax64, kMax64, false},
      {kMin64, kMin64, false},
  };
  const Raster raster(5, 3, kBackground);
  for (const Case& c : cases) {
    EXPECT_EQ(raster.contains(c.x, c.y), c.inside) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(RasterBasics, SetPixelOutsideTheImageChangesNothing) {
  const Point outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 3}, {kMin64, kMin64}, {kMax64, 1}};
  for (const auto& [x, y] : outside) {
    Raster raster(5, 3, kBackground);
    raster.setPixel(x, y, kPen);
    EXPECT_EQ(render(raster), join({".....", ".....", "....."})) << "(" << x << ", " << y << ")";
  }
}

// ---------------------------------------------------------------------------
// fillRect

TEST(RasterFillRect, IsHalfOpenAndClipped) {
  struct Case {
    std::int64_t left, top, right, bottom;
    Rows expected;
  };
  const Case cases[] = {
      {1, 1, 4, 3, {".....", ".ooo.", ".ooo.", "....."}},
      {2, 0, 3, 1, {"..o..", ".....", ".....", "....."}},
      {3, 1, 3, 3, {".....", ".....", ".....", "....."}},  // no width
      {1, 2, 4, 2, {".....", ".....", ".....", "....."}},  // no height
      {4, 3, 1, 1, {".....", ".....", ".....", "....."}},  // reversed: empty
      {-3, -2, 2, 2, {"oo...", "oo...", ".....", "....."}},
      {3, 2, 99, 99, {".....", ".....", "...oo", "...oo"}},
      {-kLimit, -kLimit, kLimit, kLimit, {"ooooo", "ooooo", "ooooo", "ooooo"}},
      {-kLimit, -kLimit, 0, kLimit, {".....", ".....", ".....", "....."}},
      {5, 0, kLimit, kLimit, {".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    Raster raster(5, 4, kBackground);
    raster.fillRect(c.left, c.top, c.right, c.bottom, kBrush);
    EXPECT_EQ(render(raster), join(c.expected))
        << "fillRect(" << describe({c.left, c.top, c.right, c.bottom}) << ")";
  }
}

// ---------------------------------------------------------------------------
// drawLine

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
    raster.drawLine(5, 5, c.x1, c.y1, kPen);
    EXPECT_EQ(pixelsOf(raster, kPen), c.expected)
        << "line (5, 5) -> (" << c.x1 << ", " << c.y1 << ")\n"
        << render(raster);
  }
}

TEST(RasterLine, ZeroLengthLineDrawsNothing) {
  const Point points[] = {{0, 0}, {3, 2}, {6, 4}, {-1, -1}, {kLimit, -kLimit}};
  for (const auto& [x, y] : points) {
    Raster raster(7, 5, kBackground);
    raster.drawLine(x, y, x, y, kPen);
    EXPECT_TRUE(pixelsOf(raster, kPen).empty()) << "(" << x << ", " << y << ")";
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
    raster.drawLine(c.x0, c.y0, c.x1, c.y1, kPen);
    EXPECT_EQ(render(raster), join(c.expected))
        << "drawLine(" << describe({c.x0, c.y0, c.x1, c.y1}) << ")";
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
      raster.drawLine(kStart, kStart, x1, y1, kPen);
      const std::vector<Point> drawn = pixelsOf(raster, kPen);
      const std::int64_t dx = x1 - kStart;
      const std::int64_t dy = y1 - kStart;
      const bool xMajor = std::abs(dx) >= std::abs(dy);
      const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
      const std::int64_t rise = std::min(std::abs(dx), std::abs(dy));
      const std::int64_t minorDelta = xMajor ? dy : dx;
      SCOPED_TRACE("line (10, 10) -> (" + std::to_string(x1) + ", " + std::to_string(y1) + ")\n" +
                   render(raster));
      ASSERT_EQ(static_cast<std::int64_t>(drawn.size()), steps);
      std::set<std::int64_t> majors;
      for (const auto& [x, y] : drawn) {
        const std::int64_t step = std::abs(xMajor ? x - kStart : y - kStart);
        const std::int64_t minorOffset = xMajor ? y - kStart : x - kStart;
        majors.insert(step);
        EXPECT_LT(step, steps) << "pixel (" << x << ", " << y << ") is at or past the end";
        EXPECT_TRUE(minorOffset == 0 || (minorOffset > 0) == (minorDelta > 0))
            << "pixel (" << x << ", " << y << ") goes the wrong way";
        // |offset - step * rise / steps| <= 1/2, and a tie lies away from the start.
        const std::int64_t error = 2 * std::abs(minorOffset) * steps - 2 * step * rise;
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
    std::int64_t dirX, dirY, anchorX, anchorY;
  };
  const Case cases[] = {
      {7, 3, 10, 6},  {-7, 3, 10, 6}, {3, 7, 10, 6},    {3, -7, 11, 7}, {1, 1, 4, 2},
      {-1, 1, 13, 2}, {2, 1, 0, 0},   {-5, -2, 23, 15}, {1, 0, 5, 9},   {5, 4, 12, 8},
  };
  for (const Case& c : cases) {
    const std::int64_t longest = std::max(std::abs(c.dirX), std::abs(c.dirY));
    const std::int64_t far = (kLimit - 64) / longest;
    constexpr std::int64_t kNear = 60;
    Raster longLine(24, 16, kBackground);
    Raster shortLine(24, 16, kBackground);
    longLine.drawLine(c.anchorX - far * c.dirX, c.anchorY - far * c.dirY, c.anchorX + far * c.dirX,
                      c.anchorY + far * c.dirY, kPen);
    shortLine.drawLine(c.anchorX - kNear * c.dirX, c.anchorY - kNear * c.dirY,
                       c.anchorX + kNear * c.dirX, c.anchorY + kNear * c.dirY, kPen);
    EXPECT_EQ(render(longLine), render(shortLine))
        << "direction (" << c.dirX << ", " << c.dirY << ") through (" << c.anchorX << ", "
        << c.anchorY << ")";
    EXPECT_FALSE(pixelsOf(longLine, kPen).empty())
        << "direction (" << c.dirX << ", " << c.dirY << ") should cross the image";
  }
}

// From x = -2^60 to 2^60 the line climbs two rows, so on the image, around its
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
    raster.drawLine(c.x0, c.y0, c.x1, c.y1, kPen);
    EXPECT_EQ(render(raster), join(c.expected))
        << "drawLine(" << describe({c.x0, c.y0, c.x1, c.y1}) << ")";
  }
}

// ---------------------------------------------------------------------------
// drawEllipse

// The picture the defining inequality gives, pixel by pixel: '.' outside, '#'
// for inside pixels with a horizontal or vertical neighbour outside, 'o' for
// the rest. Only for ellipses with axes below 2^31.
bool insideEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   std::int64_t x, std::int64_t y) {
  const Int128 a = x2 > x1 ? x2 - x1 : x1 - x2;
  const Int128 b = y2 > y1 ? y2 - y1 : y1 - y2;
  const Int128 doubledX = Int128{2} * x - x1 - x2;
  const Int128 doubledY = Int128{2} * y - y1 - y2;
  if (doubledX > a || -doubledX > a || doubledY > b || -doubledY > b) {
    return false;
  }
  return doubledX * doubledX * b * b + doubledY * doubledY * a * a <= a * a * b * b;
}

std::string expectedEllipse(int width, int height, std::int64_t x1, std::int64_t y1,
                            std::int64_t x2, std::int64_t y2) {
  Rows rows(height, std::string(width, '.'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!insideEllipse(x1, y1, x2, y2, x, y)) {
        continue;
      }
      const bool boundary =
          !insideEllipse(x1, y1, x2, y2, x - 1, y) || !insideEllipse(x1, y1, x2, y2, x + 1, y) ||
          !insideEllipse(x1, y1, x2, y2, x, y - 1) || !insideEllipse(x1, y1, x2, y2, x, y + 1);
      rows[y][x] = boundary ? '#' : 'o';
    }
  }
  return join(rows);
}

TEST(RasterEllipse, SmallCircle) {
  Raster raster(13, 13, kBackground);
  raster.drawEllipse(6, 10, 10, 6, kPen, kBrush);
  EXPECT_EQ(render(raster), join({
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
    raster.drawEllipseInArea(x1, y1, x2, y2, kPen, kBrush);
    EXPECT_EQ(render(raster), join({
                                  "........",
                                  "........",
                                  "...##...",
                                  "..#oo#..",
                                  "..#oo#..",
                                  "...##...",
                                  "........",
                                  "........",
                              }))
        << "drawEllipseInArea(" << describe({x1, y1, x2, y2}) << ")";
  }
}

TEST(RasterEllipse, InAreaOfOddSizeAndEmptyArea) {
  Raster raster(9, 7, kBackground);
  raster.drawEllipseInArea(1, 1, 8, 6, kPen, kBrush);
  EXPECT_EQ(render(raster), join({
                                ".........",
                                "..#####..",
                                ".#ooooo#.",
                                ".#ooooo#.",
                                ".#ooooo#.",
                                "..#####..",
                                ".........",
                            }));
  Raster empty(9, 7, kBackground);
  empty.drawEllipseInArea(3, 1, 3, 6, kPen, kBrush);
  empty.drawEllipseInArea(1, 4, 8, 4, kPen, kBrush);
  EXPECT_EQ(render(empty), render(Raster(9, 7, kBackground)));
}

TEST(RasterEllipse, MatchesTheDefiningInequality) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
  };
  const Case cases[] = {
      {6, 10, 10, 6},   {1, 1, 14, 11}, {2, 1, 12, 8},  {0, 0, 5, 3},    {3, 2, 4, 9},
      {1, 1, 9, 6},     {0, 0, 17, 15}, {0, 0, 1, 1},   {0, 0, 2, 2},    {4, 4, 7, 7},
      {5, 5, 5, 5},     {2, 1, 2, 7},   {1, 4, 9, 4},   {10, 12, -4, 0}, {-3, -2, 8, 5},
      {7, -9, 30, 20},  {-20, 3, 8, 4}, {3, 0, 12, 13}, {0, 6, 17, 7},   {5, 0, 6, 13},
      {-40, -40, 8, 8}, {9, 9, 60, 70}, {1, 2, 16, 12}, {2, 2, 15, 11},
  };
  for (const Case& c : cases) {
    Raster raster(17, 14, kBackground);
    raster.drawEllipse(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
    EXPECT_EQ(render(raster), expectedEllipse(17, 14, c.x1, c.y1, c.x2, c.y2))
        << "drawEllipse(" << describe({c.x1, c.y1, c.x2, c.y2}) << ")";
  }
}

// Axes just below 2^31 still use the exact test; only the pixels on the image
// are compared.
TEST(RasterEllipse, LargeEllipsesStayExact) {
  constexpr std::int64_t kBig = (std::int64_t{1} << 31) - 1;
  struct Case {
    std::int64_t x1, y1, x2, y2;
  };
  const Case cases[] = {
      {8 - kBig, 6 - kBig / 2, 8, 6 + kBig / 2},  // right edge crosses the image
      {8 - (kBig - 1), 6 - (kBig - 1) / 2, 8, 6 + (kBig - 1) / 2},
      {3, 2 - kBig, 3 + kBig, 2},  // lower left of the outline
      {-kBig, 9, kBig - 1, 16},    // long and flat
      {5, -kBig, 9, kBig},         // tall and thin
      {-kBig / 2, -kBig / 2, 7, 5},
      // 9k^2 - 8A^2 = 1 for A = 1583407981, k = 1492851361: on the middle rows
      // (B = 3, Y = +-1) the bound A^2 (B^2 - Y^2) / B^2 falls 1/9 short of
      // k^2, too little for a 64-bit mantissa to see. Exactly, the row ends at
      // column 8; rounded, it would reach column 9.
      {-1538129662, 2, 45278319, 5},
  };
  for (const Case& c : cases) {
    Raster raster(16, 12, kBackground);
    raster.drawEllipse(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
    EXPECT_EQ(render(raster), expectedEllipse(16, 12, c.x1, c.y1, c.x2, c.y2))
        << "drawEllipse(" << describe({c.x1, c.y1, c.x2, c.y2}) << ")";
  }
}

TEST(RasterEllipse, HugeEllipsesKeepTheirShapeOnTheImage) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
    Rows expected;
  };
  // At radius 2^59 the right edge bends by far less than a pixel over the image
  // rows: it is a straight column. Where exactly it falls (column 7 or 8) is
  // left to the long double fallback.
  constexpr std::int64_t kHalf = std::int64_t{1} << 59;
  const Case cases[] = {
      {-kLimit, -kLimit, kLimit, kLimit, {"oooooo", "oooooo", "oooooo", "oooooo"}},
      {kLimit, kLimit, -kLimit, -kLimit, {"oooooo", "oooooo", "oooooo", "oooooo"}},
      // The last row of a huge ellipse is its centre pixel alone; the row
      // next to it is some 2^32 pixels wide.
      {-kLimit, -kLimit, kLimit, 1, {"o#####", "#.....", "......", "......"}},
      {-kLimit, 2, kLimit, kLimit, {"......", "......", "#.....", "o#####"}},
      {-kLimit, -kLimit, kLimit, -1, {"......", "......", "......", "......"}},
      {kLimit / 2, 0, kLimit, 3, {"......", "......", "......", "......"}},
      {-kLimit, -kLimit, -1, kLimit, {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    Raster raster(6, 4, kBackground);
    raster.drawEllipse(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
    EXPECT_EQ(render(raster), join(c.expected))
        << "drawEllipse(" << describe({c.x1, c.y1, c.x2, c.y2}) << ")";
  }

  Raster raster(12, 6, kBackground);
  raster.drawEllipse(4 - 2 * kHalf, 3 - kHalf, 4, 3 + kHalf, kPen, kBrush);
  const std::string picture = render(raster);
  for (int y = 0; y < raster.height(); ++y) {
    const std::string row = picture.substr(y * 13, 12);
    EXPECT_TRUE(row == "ooo#........" || row == "oooo#......." || row == "ooo##.......")
        << "row " << y << " of the huge ellipse:\n"
        << picture;
  }
}

// The outline must shut the inside off from the outside for a 4-connected fill,
// so a fill from the centre never paints a pixel outside the ellipse.
TEST(RasterEllipse, OutlineHoldsAFillInside) {
  for (std::int64_t a = 0; a <= 24; ++a) {
    for (std::int64_t b = 0; b <= 24; ++b) {
      const std::int64_t x1 = 20 - a / 2;
      const std::int64_t y1 = 20 - b / 2;
      Raster raster(41, 41, kBackground);
      raster.drawEllipse(x1, y1, x1 + a, y1 + b, kPen, kBrush);
      const std::vector<Point> interior = pixelsOf(raster, kBrush);
      if (interior.empty()) {
        continue;  // all outline: nothing to fill
      }
      raster.borderFill(interior.front().first, interior.front().second, kPen, kWhite);
      for (const auto& [x, y] : pixelsOf(raster, kWhite)) {
        ASSERT_TRUE(insideEllipse(x1, y1, x1 + a, y1 + b, x, y))
            << "fill escaped to (" << x << ", " << y << ") from the ellipse "
            << describe({x1, y1, x1 + a, y1 + b}) << "\n"
            << render(raster);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// drawArc

// The outline pixels of the ellipse that satisfy `keep`, which gets the
// doubled offsets of a pixel from the centre, screen y downwards.
Raster expectedArc(int width, int height, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2, const std::function<bool(std::int64_t, std::int64_t)>& keep) {
  Raster outline(width, height, kBackground);
  outline.drawEllipse(x1, y1, x2, y2, kPen, kBackground);
  Raster arc(width, height, kBackground);
  for (const auto& [x, y] : pixelsOf(outline, kPen)) {
    if (keep(2 * x - x1 - x2, 2 * y - y1 - y2)) {
      arc.setPixel(x, y, kPen);
    }
  }
  return arc;
}

TEST(RasterArc, UpperRightQuarterOfASmallCircle) {
  Raster raster(9, 9, kBackground);
  raster.drawArc(1, 1, 7, 7, 7, 4, 4, 1, kPen);
  EXPECT_EQ(render(raster), join({
                                ".........",
                                "....#....",
                                ".....##..",
                                "......#..",
                                ".......#.",
                                ".........",
                                ".........",
                                ".........",
                                ".........",
                            }));
}

TEST(RasterArc, SectorTurnsCounterClockwiseOnTheScreen) {
  using Keep = std::function<bool(std::int64_t, std::int64_t)>;
  struct Case {
    std::string_view what;
    std::int64_t x3, y3, x4, y4;
    Keep keep;
  };
  // All on the circle in (4, 4)-(16, 16), centre (10, 10). keep() gets screen
  // offsets from the centre (doubled, which changes no sign): dy < 0 is above.
  const Case cases[] = {
      {"east to west: upper half", 16, 10, 4, 10, [](auto, auto dy) { return dy <= 0; }},
      {"west to east: lower half", 4, 10, 16, 10, [](auto, auto dy) { return dy >= 0; }},
      {"east to north: upper right quarter", 16, 10, 10, 4,
       [](auto dx, auto dy) { return dx >= 0 && dy <= 0; }},
      {"north to east: all but the open upper right quarter", 10, 4, 16, 10,
       [](auto dx, auto dy) { return !(dx > 0 && dy < 0); }},
      {"east to south: all but the open lower right quarter", 17, 10, 10, 17,
       [](auto dx, auto dy) { return !(dx > 0 && dy > 0); }},
      {"south to east: lower right quarter", 10, 19, 30, 10,
       [](auto dx, auto dy) { return dx >= 0 && dy >= 0; }},
      {"north-east to north-west: between the upper diagonals", 12, 8, 8, 8,
       [](auto dx, auto dy) { return -dy >= std::abs(dx); }},
      {"north-west to north-east: all but the open upper diagonal sector", 8, 8, 12, 8,
       [](auto dx, auto dy) { return !(-dy > std::abs(dx)); }},
      {"rays the same way: whole outline", 12, 9, 14, 8, [](auto, auto) { return true; }},
      {"rays on the same point: whole outline", 4, 4, 4, 4, [](auto, auto) { return true; }},
      {"start at the centre counts as east", 10, 10, 10, 0,
       [](auto dx, auto dy) { return dx >= 0 && dy <= 0; }},
      {"end at the centre counts as east", 10, 0, 10, 10,
       [](auto dx, auto dy) { return !(dx > 0 && dy < 0); }},
  };
  for (const Case& c : cases) {
    Raster raster(21, 21, kBackground);
    raster.drawArc(4, 4, 16, 16, c.x3, c.y3, c.x4, c.y4, kPen);
    const Raster expected = expectedArc(21, 21, 4, 4, 16, 16, c.keep);
    EXPECT_EQ(render(raster), render(expected))
        << c.what << ": drawArc(4, 4, 16, 16, " << describe({c.x3, c.y3, c.x4, c.y4}) << ")";
  }
}

// Thin ellipses have outline pixels at the centre, which lie on every ray.
TEST(RasterArc, OutlinePixelAtTheCentreIsAlwaysDrawn) {
  struct Case {
    std::int64_t x1, y1, x2, y2, x3, y3, x4, y4;
    std::vector<Point> expected;  // sorted by x, then y
  };
  const Case cases[] = {
      {5, 5, 5, 5, 9, 5, 5, 1, {{5, 5}}},                          // east to north
      {5, 5, 5, 5, 1, 5, 5, 9, {{5, 5}}},                          // west to south
      {5, 2, 5, 8, 9, 5, 5, 1, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},  // east to north
      {5, 2, 5, 8, 9, 9, 9, 1, {{5, 5}}},  // south-east to north-east: no pixel but the centre
      {5, 2, 5, 8, 9, 5, 1, 5, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},  // upper half
      {2, 5, 8, 5, 5, 9, 5, 1, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},  // south to north: right half
      {2, 5, 8, 5, 9, 4, 1, 4, {{5, 5}}},                          // upper half
  };
  for (const Case& c : cases) {
    Raster raster(10, 10, kBackground);
    raster.drawArc(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, kPen);
    EXPECT_EQ(pixelsOf(raster, kPen), c.expected)
        << "drawArc(" << describe({c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4}) << ")\n"
        << render(raster);
  }
}

// Whether the doubled screen offset v lies in the counter-clockwise sector from
// the ray s to the ray e, by angles. Offsets exactly on a ray are decided by
// proportions instead, so rounding of the angles never decides a pixel.
bool inSectorByAngle(Point s, Point e, Point v) {
  const auto onRay = [](Point ray, Point p) {
    return ray.first * p.second == ray.second * p.first &&
           ray.first * p.first + ray.second * p.second > 0;
  };
  if (v == Point{0, 0} || onRay(s, v) || onRay(e, v) || onRay(s, e)) {
    return true;
  }
  constexpr double kTurn = 2 * 3.14159265358979323846;
  const auto angle = [&](Point p) {
    const double a = std::atan2(-static_cast<double>(p.second), static_cast<double>(p.first));
    return a < 0 ? a + kTurn : a;
  };
  double sweep = angle(e) - angle(s);
  if (sweep < 0) {
    sweep += kTurn;
  }
  double turn = angle(v) - angle(s);
  if (turn < 0) {
    turn += kTurn;
  }
  return turn < sweep;
}

// Every pair of a set of ray points, around an ellipse whose centre lies between
// pixels, against the angles of the pixels.
TEST(RasterArc, EveryPairOfRaysAgreesWithTheAngles) {
  constexpr std::int64_t x1 = 2, y1 = 5, x2 = 19, y2 = 14;
  const Point rayPoints[] = {{30, 9},  {10, -20}, {-5, 12}, {10, 30}, {11, 10}, {2, 5},
                             {19, 14}, {10, 9},   {11, 9},  {21, 2},  {0, 10},  {13, 12}};
  const auto doubled = [](Point p) { return Point{2 * p.first - x1 - x2, 2 * p.second - y1 - y2}; };
  for (const Point& start : rayPoints) {
    for (const Point& end : rayPoints) {
      Raster raster(24, 20, kBackground);
      raster.drawArc(x1, y1, x2, y2, start.first, start.second, end.first, end.second, kPen);
      const Raster expected =
          expectedArc(24, 20, x1, y1, x2, y2, [&](std::int64_t dx, std::int64_t dy) {
            return inSectorByAngle(doubled(start), doubled(end), {dx, dy});
          });
      EXPECT_EQ(render(raster), render(expected))
          << "rays towards (" << start.first << ", " << start.second << ") and (" << end.first
          << ", " << end.second << ")";
    }
  }
}

// The program draws the upper half of the circle of radius D round (208, 208)
// from the ray towards (208 + D, 208) to the ray towards (208 - D, 208), and the
// upper right quarter of radius H from (208 + H, 208) to (208, 208 - H). Both
// end pixels belong to the arc.
TEST(RasterArc, HalvesAndQuartersOfTheProgramsCircles) {
  for (const std::int64_t d : {1, 2, 3, 7, 10, 57, 123, 200}) {
    Raster raster(420, 420, kBackground);
    raster.drawArc(208 - d, 208 - d, 208 + d, 208 + d, 208 + d, 208, 208 - d, 208, kPen);
    const Raster expected = expectedArc(420, 420, 208 - d, 208 - d, 208 + d, 208 + d,
                                        [](std::int64_t, std::int64_t dy) { return dy <= 0; });
    EXPECT_EQ(differences(raster, expected), "") << "upper half, D = " << d;
    EXPECT_EQ(raster.pixel(208 + d, 208), kPen) << "upper half, D = " << d;
    EXPECT_EQ(raster.pixel(208 - d, 208), kPen) << "upper half, D = " << d;
  }
  for (const std::int64_t h : {1, 2, 3, 5, 28, 100}) {
    Raster raster(420, 420, kBackground);
    raster.drawArc(208 - h, 208 - h, 208 + h, 208 + h, 208 + h, 208, 208, 208 - h, kPen);
    const Raster expected =
        expectedArc(420, 420, 208 - h, 208 - h, 208 + h, 208 + h,
                    [](std::int64_t dx, std::int64_t dy) { return dx >= 0 && dy <= 0; });
    EXPECT_EQ(differences(raster, expected), "") << "upper right quarter, H = " << h;
    EXPECT_EQ(raster.pixel(208 + h, 208), kPen) << "upper right quarter, H = " << h;
    EXPECT_EQ(raster.pixel(208, 208 - h), kPen) << "upper right quarter, H = " << h;
  }
}

// ---------------------------------------------------------------------------
// borderFill

TEST(RasterBorderFill, FillsWhatIsReachableWithoutCrossingTheBorder) {
  struct Case {
    std::string_view what;
    Rows before;
    std::int64_t x, y;
    char border, brush;
    Rows after;
  };
  const Rows diagonal = {".....#", "....#.", "...#..", "..#...", ".#....", "#....."};
  const Rows room = {".......", ".###...", ".#.#...", ".###...", "......."};
  const Case cases[] = {
      {"a one-pixel diagonal stops a 4-connected fill",
       diagonal,
       0,
       0,
       '#',
       'o',
       {"ooooo#", "oooo#.", "ooo#..", "oo#...", "o#....", "#....."}},
      {"the other side of the diagonal",
       diagonal,
       5,
       5,
       '#',
       'o',
       {".....#", "....#o", "...#oo", "..#ooo", ".#oooo", "#ooooo"}},
      {"a gap in the line lets the fill through",
       {".....#", "....#.", "......", "..#...", ".#....", "#....."},
       0,
       0,
       '#',
       'o',
       {"ooooo#", "oooo#o", "oooooo", "oo#ooo", "o#oooo", "#ooooo"}},
      {"a seed on the border paints nothing", diagonal, 3, 2, '#', 'o', diagonal},
      {"a seed left of the image paints nothing", diagonal, -1, 0, '#', 'o', diagonal},
      {"a seed below the image paints nothing", diagonal, 0, 6, '#', 'o', diagonal},
      {"a seed far away paints nothing", diagonal, kMin64, kMax64, '#', 'o', diagonal},
      {"a brush equal to the border still ends",
       diagonal,
       0,
       0,
       '#',
       '#',
       {"######", "#####.", "####..", "###...", "##....", "#....."}},
      {"other colours are painted over",
       {".r...#", "..r.#.", "...#..", "..#.r.", ".#....", "#....."},
       0,
       0,
       '#',
       'o',
       {"ooooo#", "oooo#.", "ooo#..", "oo#.r.", "o#....", "#....."}},
      {"a brush equal to a colour on the way still ends",
       {".r...#", "..r.#.", "...#..", "..#.r.", ".#....", "#....."},
       1,
       0,
       '#',
       'r',
       {"rrrrr#", "rrrr#.", "rrr#..", "rr#.r.", "r#....", "#....."}},
      {"a border of another colour",
       {"..r..", ".r.r.", "..r..", "....."},
       2,
       1,
       'r',
       'o',
       {"..r..", ".ror.", "..r..", "....."}},
      {"filling round a closed room leaves it alone",
       room,
       0,
       0,
       '#',
       'o',
       {"ooooooo", "o###ooo", "o#.#ooo", "o###ooo", "ooooooo"}},
      {"filling inside the room stays in it",
       room,
       2,
       2,
       '#',
       'o',
       {".......", ".###...", ".#o#...", ".###...", "......."}},
      {"a winding corridor needs spans pushed up and down",
       {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#", "#########"},
       4,
       3,
       '#',
       'o',
       {"#########", "#ooooooo#", "#o#####o#", "#o#ooo#o#", "#o#o#o#o#", "#ooo#ooo#", "#########"}},
      {"a comb whose teeth hang down",
       {"..........", ".#.#.#.#..", ".#.#.#.#..", ".#.#.#.#.#", ".#.#.#.##."},
       0,
       4,
       '#',
       'o',
       {"oooooooooo", "o#o#o#o#oo", "o#o#o#o#oo", "o#o#o#o#o#", "o#o#o#o##."}},
  };
  for (const Case& c : cases) {
    Raster raster = fromPicture(c.before);
    raster.borderFill(c.x, c.y, colourOf(c.border), colourOf(c.brush));
    EXPECT_EQ(render(raster), join(c.after)) << c.what << ": borderFill(" << c.x << ", " << c.y
                                             << ", '" << c.border << "', '" << c.brush << "') on\n"
                                             << join(c.before);
  }
}

TEST(RasterBorderFill, FillsAWholeOpenImage) {
  Raster raster(645, 419, kBackground);
  raster.setPixel(300, 200, kRed);
  raster.borderFill(644, 418, kPen, kWhite);
  EXPECT_EQ(pixelsOf(raster, kWhite).size(), std::size_t{645} * 419);
}

// ---------------------------------------------------------------------------
// maskRectangle

// The outline of a half-open rectangle walked naively, clockwise from the
// top-left corner, each pixel listed once.
std::vector<Point> clockwiseOutline(std::int64_t left, std::int64_t top, std::int64_t right,
                                    std::int64_t bottom) {
  std::vector<Point> path;
  std::set<Point> seen;
  const auto add = [&](std::int64_t x, std::int64_t y) {
    if (seen.insert({x, y}).second) {
      path.emplace_back(x, y);
    }
  };
  for (std::int64_t x = left; x < right; ++x) {
    add(x, top);
  }
  for (std::int64_t y = top; y < bottom; ++y) {
    add(right - 1, y);
  }
  for (std::int64_t x = right - 1; x >= left; --x) {
    add(x, bottom - 1);
  }
  for (std::int64_t y = bottom - 1; y >= top; --y) {
    add(left, y);
  }
  return path;
}

// Distinct colours for every pixel, so that an AND shows which mask hit it.
std::uint32_t patternColour(std::int64_t x, std::int64_t y) {
  return 0xFF000000u | static_cast<std::uint32_t>((x * 0x3B1D27 + y * 0x51A3C9) & 0xFFFFFF);
}

Raster patterned(int width, int height) {
  Raster raster(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      raster.setPixel(x, y, patternColour(x, y));
    }
  }
  return raster;
}

// The rectangle's effect worked out pixel by pixel from the naive outline walk.
Raster expectedMaskRectangle(int width, int height, std::int64_t left, std::int64_t top,
                             std::int64_t right, std::int64_t bottom, std::uint32_t pen,
                             std::uint32_t brush, Raster::DashPattern dash) {
  Raster expected = patterned(width, height);
  for (std::int64_t y = top + 1; y < bottom - 1; ++y) {
    for (std::int64_t x = left + 1; x < right - 1; ++x) {
      if (expected.contains(x, y)) {
        expected.setPixel(x, y, patternColour(x, y) & brush);
      }
    }
  }
  const std::vector<Point> outline = clockwiseOutline(left, top, right, bottom);
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const auto [x, y] = outline[k];
    if (expected.contains(x, y) && static_cast<int>(k % (dash.on + dash.off)) < dash.on) {
      expected.setPixel(x, y, patternColour(x, y) & pen);
    }
  }
  return expected;
}

TEST(RasterMaskRectangle, DashesRunOnAroundTheCorners) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
    Raster::DashPattern dash;
    Rows expected;
  };
  const Rows dashed = {".........", ".##.##...", "......#..", ".#....#..",
                       ".#.......", "..##.##..", ".........", "........."};
  const Rows solid = {".........", ".######..", ".#....#..", ".#....#..",
                      ".#....#..", ".######..", ".........", "........."};
  const Rows untouched(8, ".........");
  const Case cases[] = {
      {1, 1, 7, 6, {2, 1}, dashed},    {7, 6, 1, 1, {2, 1}, dashed},
      {1, 6, 7, 1, {2, 1}, dashed},    {7, 1, 1, 6, {2, 1}, dashed},
      {1, 1, 7, 6, {1, 0}, solid},     {1, 1, 7, 6, {5, -3}, solid},
      {1, 1, 7, 6, {0, 4}, untouched}, {1, 1, 1, 6, {1, 0}, untouched},
      {1, 3, 7, 3, {1, 0}, untouched},
  };
  for (const Case& c : cases) {
    Raster raster(9, 8, kBackground);
    raster.maskRectangle(c.x1, c.y1, c.x2, c.y2, kPen, kWhite, c.dash);
    EXPECT_EQ(render(raster), join(c.expected))
        << "maskRectangle(" << describe({c.x1, c.y1, c.x2, c.y2}) << ") dashes {" << c.dash.on
        << ", " << c.dash.off << "}";
  }
}

TEST(RasterMaskRectangle, AndsPenOnDashesAndBrushInside) {
  struct Case {
    std::int64_t left, top, right, bottom;
    Raster::DashPattern dash;
  };
  const Case cases[] = {
      {2, 1, 9, 7, {3, 2}}, {-3, -2, 5, 4, {2, 3}}, {4, 3, 14, 11, {5, 1}}, {3, 2, 4, 6, {1, 1}},
      {1, 3, 8, 4, {2, 1}}, {2, 2, 4, 4, {1, 2}},   {0, 0, 10, 8, {18, 6}}, {-1, -1, 11, 9, {4, 4}},
      {5, 1, 7, 7, {3, 1}}, {1, 5, 9, 7, {3, 4}},
  };
  constexpr std::uint32_t kMaskPen = 0xFF0F3C5A;
  constexpr std::uint32_t kMaskBrush = 0xFFF0A5C3;
  for (const Case& c : cases) {
    Raster raster = patterned(10, 8);
    raster.maskRectangle(c.left, c.top, c.right, c.bottom, kMaskPen, kMaskBrush, c.dash);
    const Raster expected = expectedMaskRectangle(10, 8, c.left, c.top, c.right, c.bottom, kMaskPen,
                                                  kMaskBrush, c.dash);
    EXPECT_EQ(differences(raster, expected), "")
        << "maskRectangle(" << describe({c.left, c.top, c.right, c.bottom}) << ") dashes {"
        << c.dash.on << ", " << c.dash.off << "}";
  }
}

// The program's field frame: (8, 8)-(408, 408) with 18 on and 6 off puts its
// dashes on rows and columns 8 and 407 and leaves everything else as it was.
TEST(RasterMaskRectangle, FieldFrameOfTheProgram) {
  Raster raster = patterned(420, 420);
  raster.maskRectangle(8, 8, 408, 408, kPen, kWhite, {18, 6});
  const Raster expected = expectedMaskRectangle(420, 420, 8, 8, 408, 408, kPen, kWhite, {18, 6});
  EXPECT_EQ(differences(raster, expected), "");

  // The top edge's last pixel is dash position 399 (on); the right edge goes
  // on with positions 400 and 401 (on) and 402 (off).
  // The bottom edge starts at (406, 407) with position 799 (on) and ends at
  // (8, 407) with position 1197 (off).
  const Point black[] = {{8, 8}, {25, 8}, {32, 8}, {407, 8}, {407, 9}, {407, 10}, {406, 407}};
  const Point kept[] = {{26, 8},  {31, 8}, {407, 11},  {7, 8},  {8, 7},
                        {408, 9}, {9, 9},  {406, 406}, {8, 407}};
  for (const auto& [x, y] : black) {
    EXPECT_EQ(raster.pixel(x, y), kPen) << "(" << x << ", " << y << ")";
  }
  for (const auto& [x, y] : kept) {
    EXPECT_EQ(raster.pixel(x, y), patternColour(x, y)) << "(" << x << ", " << y << ")";
  }
  for (int y = 0; y < 420; ++y) {
    for (int x = 0; x < 420; ++x) {
      const bool onFrame = ((x == 8 || x == 407) && y >= 8 && y <= 407) ||
                           ((y == 8 || y == 407) && x >= 8 && x <= 407);
      if (!onFrame) {
        ASSERT_EQ(raster.pixel(x, y), patternColour(x, y)) << "(" << x << ", " << y << ")";
      }
    }
  }
}

TEST(RasterMaskRectangle, HugeRectanglesKeepTheDashPhase) {
  Raster raster = patterned(30, 10);
  raster.maskRectangle(-kLimit, 3, kLimit, 5, kPen, 0, {18, 6});
  // The top edge starts at x = -2^60, the bottom edge walks back from
  // x = 2^60 - 2 after the 2^61 top pixels and one right-edge pixel.
  const Int128 width = Int128{2} * kLimit;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 30; ++x) {
      std::uint32_t want = patternColour(x, y);
      Int128 position = -1;
      if (y == 3) {
        position = Int128{x} + kLimit;
      } else if (y == 4) {
        position = width + 1 + (kLimit - 2 - x);
      }
      if (position >= 0 && position % 24 < 18) {
        want = kPen;
      }
      ASSERT_EQ(raster.pixel(x, y), want) << "(" << x << ", " << y << ")";
    }
  }

  Raster covered = patterned(30, 10);
  covered.maskRectangle(kLimit, kLimit, -kLimit, -kLimit, kPen, 0xFF00FF00, {18, 6});
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(covered.pixel(x, y), patternColour(x, y) & 0xFF00FF00)
          << "(" << x << ", " << y << ")";
    }
  }
}

// ---------------------------------------------------------------------------
// drawMask

TEST(RasterMask, SetBytesPaintTheColourClipped) {
  const std::uint8_t mask[] = {1, 0, 7, 0, 255, 1};  // 3 x 2
  struct Case {
    std::int64_t x, y;
    int maskWidth, maskHeight;
    Rows expected;
  };
  const Case cases[] = {
      {1, 1, 3, 2, {".....", ".#.#.", "..##.", "....."}},
      {-1, -1, 3, 2, {"##...", ".....", ".....", "....."}},
      {4, 3, 3, 2, {".....", ".....", ".....", "....#"}},
      {0, 0, 2, 3, {"#....", "#....", "##..."}},  // the same bytes read as 2 x 3
      {0, 0, 0, 2, {".....", ".....", ".....", "....."}},
      {0, 0, 3, -1, {".....", ".....", ".....", "....."}},
      {-3, 0, 3, 2, {".....", ".....", ".....", "....."}},
      {5, 0, 3, 2, {".....", ".....", ".....", "....."}},
      {0, kLimit, 3, 2, {".....", ".....", ".....", "....."}},
      {kMin64, 0, 3, 2, {".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    Raster raster(5, static_cast<int>(c.expected.size()), kBackground);
    raster.drawMask(c.x, c.y, c.maskWidth, c.maskHeight, mask, kPen);
    EXPECT_EQ(render(raster), join(c.expected))
        << "drawMask at (" << c.x << ", " << c.y << "), " << c.maskWidth << " x " << c.maskHeight;
  }
  Raster raster(5, 4, kBackground);
  raster.drawMask(0, 0, 3, 2, nullptr, kPen);
  EXPECT_TRUE(pixelsOf(raster, kPen).empty()) << "a null mask";
}

// ---------------------------------------------------------------------------
// Coordinates far away and past the limit

struct FarCall {
  std::string_view what;
  std::function<void(Raster&)> call;
};

// Every call either misses the image or has a coordinate past the limit, so
// none may change a pixel; run under the address and undefined-behaviour
// sanitizers this also shows none reads or writes out of bounds.
TEST(RasterLimits, FarAndOutOfLimitCallsChangeNothing) {
  constexpr std::int64_t kPast = kLimit + 1;
  const FarCall calls[] = {
      {"line with x0 past the limit", [](Raster& r) { r.drawLine(kPast, 2, 0, 2, kPen); }},
      {"line with y1 past the limit", [](Raster& r) { r.drawLine(1, 0, 1, -kPast, kPen); }},
      {"line between the extremes",
       [](Raster& r) { r.drawLine(kMin64, kMin64, kMax64, kMax64, kPen); }},
      {"line above the image", [](Raster& r) { r.drawLine(-kLimit, -5, kLimit, -7, kPen); }},
      {"line below the image",
       [](Raster& r) { r.drawLine(-kLimit, kLimit, kLimit, kLimit - 1, kPen); }},
      {"steep line right of the image",
       [](Raster& r) { r.drawLine(kLimit, -kLimit, kLimit - 3, kLimit, kPen); }},
      {"ellipse with a corner past the limit",
       [](Raster& r) { r.drawEllipse(-kPast, -5, 50, 50, kPen, kBrush); }},
      {"ellipse between the extremes",
       [](Raster& r) { r.drawEllipse(kMin64, kMin64, kMax64, kMax64, kPen, kBrush); }},
      {"ellipse on the image rows, far to the right",
       [](Raster& r) { r.drawEllipse(kLimit / 2, 0, kLimit, 10, kPen, kBrush); }},
      {"tall ellipse just right of the image",
       [](Raster& r) { r.drawEllipse(8, -kLimit, kLimit, kLimit, kPen, kBrush); }},
      {"arc with a ray point past the limit",
       [](Raster& r) { r.drawArc(0, 0, 7, 5, kMax64, 0, 0, 0, kPen); }},
      {"arc with a ray point below the limit",
       [](Raster& r) { r.drawArc(0, 0, 7, 5, 7, 3, 0, -kPast, kPen); }},
      {"arc of a circle round the image",
       [](Raster& r) { r.drawArc(-kLimit, -kLimit, kLimit, kLimit, 1, 0, 0, 1, kPen); }},
      {"arc far away", [](Raster& r) { r.drawArc(-kLimit, 0, -kLimit / 2, 3, 0, 0, 0, 0, kPen); }},
      {"fillRect past the limit", [](Raster& r) { r.fillRect(-kPast, 0, 5, 5, kBrush); }},
      {"fillRect between the extremes",
       [](Raster& r) { r.fillRect(kMin64, kMin64, kMax64, kMax64, kBrush); }},
      {"fillRect ending left of the image",
       [](Raster& r) { r.fillRect(-kLimit, -kLimit, 0, kLimit, kBrush); }},
      {"maskRectangle past the limit",
       [](Raster& r) {
         r.maskRectangle(-kPast, -1, 9, 9, kRed, kRed, {1, 0});
       }},
      {"maskRectangle round the image with a white brush",
       [](Raster& r) {
         r.maskRectangle(-kLimit, -kLimit, kLimit, kLimit, kRed, kWhite, {1, 0});
       }},
      {"maskRectangle far below",
       [](Raster& r) {
         r.maskRectangle(-kLimit, kLimit / 2, kLimit, kLimit, kRed, kRed, {3, 1});
       }},
      {"drawMask past the limit",
       [](Raster& r) {
         const std::uint8_t mask[] = {1};
         r.drawMask(-kPast, 0, 1, 1, mask, kPen);
       }},
      {"borderFill seed at the extremes",
       [](Raster& r) { r.borderFill(kMin64, kMax64, kPen, kBrush); }},
      {"borderFill seed just right of the image",
       [](Raster& r) { r.borderFill(8, 0, kPen, kBrush); }},
      {"setPixel far away", [](Raster& r) { r.setPixel(kMax64, kMin64, kPen); }},
  };
  for (const FarCall& c : calls) {
    Raster raster(8, 6, kBackground);
    c.call(raster);
    EXPECT_EQ(render(raster), join(Rows(6, "........"))) << c.what;
  }
}

// ---------------------------------------------------------------------------
// The program's region outline

// Squared distance from p to the segment a-b.
double squaredSegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  const double ex = px - ax - t * dx;
  const double ey = py - ay - t * dy;
  return ex * ex + ey * ey;
}

// The region of size D in plot units (y upwards): the quarter disc of radius D
// upper left, the quarter ring between H and D upper right, the triangle
// x <= 0, y <= 0, x + y >= -D lower left.
bool inRegion(double x, double y, double d, double h) {
  const double r2 = x * x + y * y;
  return (x <= 0 && y >= 0 && r2 <= d * d) || (x >= 0 && y >= 0 && r2 >= h * h && r2 <= d * d) ||
         (x <= 0 && y <= 0 && x + y >= -d);
}

// Distance from (x, y) to the region's boundary: the upper half circle of
// radius D, the upper right quarter circle of radius H, the slanted side, the
// y axis from -D to H and the x axis from H to D. The arcs' end points are end
// points of the segments, so an arc only counts within its own angles.
double boundaryDistance(double x, double y, double d, double h) {
  const double segments = std::min(std::min(squaredSegmentDistance(x, y, -d, 0, 0, -d),
                                            squaredSegmentDistance(x, y, 0, -d, 0, h)),
                                   squaredSegmentDistance(x, y, h, 0, d, 0));
  double distance = std::sqrt(segments);
  const double r = std::sqrt(x * x + y * y);
  if (y >= 0) {
    distance = std::min(distance, std::abs(r - d));
  }
  if (x >= 0 && y >= 0) {
    distance = std::min(distance, std::abs(r - h));
  }
  return distance;
}

// Draws the region's outline the way the program does, fills it from
// (206, 207) and checks that every pixel at least 2 px inside was reached and
// none at least 2 px outside was.
TEST(RasterRegionOutline, FillStaysInsideTheProgramsRegionForEverySize) {
  constexpr int kOrigin = 208;
  for (int d = 10; d <= 200; ++d) {
    const int h = d % 2 == 0 || (d / 2) % 2 == 0 ? d / 2 : d / 2 + 1;  // D / 2, half to even
    Raster raster(645, 419, 0xFFF0F0F0);
    raster.drawLine(9, kOrigin, 407, kOrigin, kRed);
    raster.drawLine(kOrigin, 9, kOrigin, 407, kRed);
    raster.drawLine(kOrigin - d, kOrigin, kOrigin, kOrigin + d, kPen);
    raster.drawArc(kOrigin - d, kOrigin - d, kOrigin + d, kOrigin + d, kOrigin + d, kOrigin,
                   kOrigin - d, kOrigin, kPen);
    raster.drawLine(kOrigin, kOrigin - h, kOrigin, kOrigin + d, kPen);
    raster.drawLine(kOrigin + h, kOrigin, kOrigin + d, kOrigin, kPen);
    raster.drawArc(kOrigin - h, kOrigin - h, kOrigin + h, kOrigin + h, kOrigin + h, kOrigin,
                   kOrigin, kOrigin - h, kPen);
    raster.borderFill(206, 207, kPen, kWhite);

    const std::uint32_t* pixels = raster.data();
    const int margin = d + 3;
    for (int y = 0; y < raster.height(); ++y) {
      for (int x = 0; x < raster.width(); ++x) {
        const std::uint32_t colour = pixels[y * raster.width() + x];
        const double px = x - kOrigin;
        const double py = kOrigin - y;
        // Plain comparisons first: this loop visits some 50 million pixels.
        const bool white = colour == kWhite;
        if (std::abs(px) > margin || std::abs(py) > margin) {
          if (white) {
            FAIL() << "D = " << d << ", H = " << h << ": the fill escaped to (" << x << ", " << y
                   << ")";
          }
          continue;
        }
        if (boundaryDistance(px, py, d, h) < 2) {
          continue;
        }
        const bool inside = inRegion(px, py, d, h);
        if (inside != white) {
          FAIL() << "D = " << d << ", H = " << h << ": (" << x << ", " << y << ") is "
                 << (inside ? "inside the region but was not filled"
                            : "outside the region but was filled");
        }
      }
    }
  }
}

}  // namespace
