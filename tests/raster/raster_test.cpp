#include "raster/raster.h"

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
char SymbolOf(std::uint32_t colour) {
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

std::uint32_t ColourOf(char symbol) {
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

std::string Join(const Rows& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text += row;
    text += '\n';
  }
  return text;
}

// A blank picture of the given size, and its character for pixel (x, y).
Rows BlankRows(int width, int height, char symbol) {
  return Rows(static_cast<std::size_t>(height),
              std::string(static_cast<std::size_t>(width), symbol));
}

char& At(Rows& rows, int x, int y) {
  return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// The raster as a picture, one line per row, so that a failed comparison shows
// both images.
std::string Render(const Raster& raster) {
  Rows rows = BlankRows(raster.width(), raster.height(), ' ');
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      At(rows, x, y) = SymbolOf(raster.Pixel(x, y));
    }
  }
  return Join(rows);
}

Raster FromPicture(const Rows& rows) {
  Raster raster(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), kBackground);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      raster.SetPixel(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y),
                      ColourOf(rows[y][x]));
    }
  }
  return raster;
}

// The pixels of one colour, sorted by x and then y.
std::vector<Point> PixelsOf(const Raster& raster, std::uint32_t colour) {
  std::vector<Point> points;
  for (int x = 0; x < raster.width(); ++x) {
    for (int y = 0; y < raster.height(); ++y) {
      if (raster.Pixel(x, y) == colour) {
        points.emplace_back(x, y);
      }
    }
  }
  return points;
}

// The first few pixels where two equally sized rasters differ, or "" when they
// agree; for images too large to print whole.
std::string Differences(const Raster& actual, const Raster& expected) {
  std::ostringstream out;
  int shown = 0;
  for (int y = 0; y < actual.height() && shown < 8; ++y) {
    for (int x = 0; x < actual.width() && shown < 8; ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
        out << "(" << x << ", " << y << "): got " << std::hex << actual.Pixel(x, y) << ", want "
            << expected.Pixel(x, y) << std::dec << "\n";
        ++shown;
      }
    }
  }
  return out.str();
}

std::string Describe(const std::vector<std::int64_t>& values) {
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
  EXPECT_EQ(Render(raster), Join({"....", "....", "...."}));

  raster.SetPixel(3, 1, kPen);
  raster.SetPixel(0, 2, kBrush);
  EXPECT_EQ(raster.data()[1 * 4 + 3], kPen);
  EXPECT_EQ(raster.data()[2 * 4 + 0], kBrush);
  EXPECT_EQ(Render(raster), Join({"....", "...#", "o..."}));

  raster.Fill(kRed);
  EXPECT_EQ(Render(raster), Join({"rrrr", "rrrr", "rrrr"}));
}

TEST(RasterBasics, NegativeSizeGivesAnEmptyImage) {
  const Raster raster(-3, 5, kBackground);
  EXPECT_EQ(raster.width(), 0);
  EXPECT_EQ(raster.height(), 5);
  EXPECT_FALSE(raster.Contains(0, 0));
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
    EXPECT_EQ(raster.Contains(c.x, c.y), c.inside) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(RasterBasics, SetPixelOutsideTheImageChangesNothing) {
  const Point outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 3}, {kMin64, kMin64}, {kMax64, 1}};
  for (const auto& [x, y] : outside) {
    Raster raster(5, 3, kBackground);
    raster.SetPixel(x, y, kPen);
    EXPECT_EQ(Render(raster), Join({".....", ".....", "....."})) << "(" << x << ", " << y << ")";
  }
}

// ---------------------------------------------------------------------------
// FillRect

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
    raster.FillRect(c.left, c.top, c.right, c.bottom, kBrush);
    EXPECT_EQ(Render(raster), Join(c.expected))
        << "FillRect(" << Describe({c.left, c.top, c.right, c.bottom}) << ")";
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
    raster.DrawEllipse(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
    EXPECT_EQ(Render(raster), ExpectedEllipse(17, 14, c.x1, c.y1, c.x2, c.y2))
        << "DrawEllipse(" << Describe({c.x1, c.y1, c.x2, c.y2}) << ")";
  }
}

// Axes just below 2^31, where the defining inequality still fits the test's
// 128-bit arithmetic; only the pixels on the image are compared.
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
    raster.DrawEllipse(c.x1, c.y1, c.x2, c.y2, kPen, kBrush);
    EXPECT_EQ(Render(raster), ExpectedEllipse(16, 12, c.x1, c.y1, c.x2, c.y2))
        << "DrawEllipse(" << Describe({c.x1, c.y1, c.x2, c.y2}) << ")";
  }
}

TEST(RasterEllipse, HugeEllipsesKeepTheirShapeOnTheImage) {
  struct Case {
    std::int64_t x1, y1, x2, y2;
    Rows expected;
  };
  // At radius 2^39 the right edge of a circle bends by far less than a pixel over
  // the image rows, yet exactly: only the centre row reaches the column of the
  // rectangle's right edge, since B^2 - Y^2 is a square only for Y = 0.
  constexpr std::int64_t kHalf = std::int64_t{1} << 39;
  const Case cases[] = {
      {-kLimit, -kLimit, kLimit, kLimit, {"oooooo", "oooooo", "oooooo", "oooooo"}},
      {kLimit, kLimit, -kLimit, -kLimit, {"oooooo", "oooooo", "oooooo", "oooooo"}},
      // The last row of a huge ellipse is its centre pixel alone; the row
      // next to it is some 2^22 pixels wide.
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

// ---------------------------------------------------------------------------
// DrawArc

// The outline pixels of the ellipse that satisfy `keep`, which gets the
// doubled offsets of a pixel from the centre, screen y downwards.
Raster ExpectedArc(int width, int height, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2, const std::function<bool(std::int64_t, std::int64_t)>& keep) {
  Raster outline(width, height, kBackground);
  outline.DrawEllipse(x1, y1, x2, y2, kPen, kBackground);
  Raster arc(width, height, kBackground);
  for (const auto& [x, y] : PixelsOf(outline, kPen)) {
    if (keep(2 * x - x1 - x2, 2 * y - y1 - y2)) {
      arc.SetPixel(x, y, kPen);
    }
  }
  return arc;
}

TEST(RasterArc, UpperRightQuarterOfASmallCircle) {
  Raster raster(9, 9, kBackground);
  raster.DrawArc(1, 1, 7, 7, 7, 4, 4, 1, kPen);
  EXPECT_EQ(Render(raster), Join({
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
    raster.DrawArc(4, 4, 16, 16, c.x3, c.y3, c.x4, c.y4, kPen);
    const Raster expected = ExpectedArc(21, 21, 4, 4, 16, 16, c.keep);
    EXPECT_EQ(Render(raster), Render(expected))
        << c.what << ": DrawArc(4, 4, 16, 16, " << Describe({c.x3, c.y3, c.x4, c.y4}) << ")";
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
    raster.DrawArc(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, kPen);
    EXPECT_EQ(PixelsOf(raster, kPen), c.expected)
        << "DrawArc(" << Describe({c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4}) << ")\n"
        << Render(raster);
  }
}

// Whether the doubled screen offset v lies in the counter-clockwise sector from
// the ray s to the ray e, by angles. Offsets exactly on a ray are decided by
// proportions instead, so rounding of the angles never decides a pixel.
bool InSectorByAngle(Point s, Point e, Point v) {
  const auto on_ray = [](Point ray, Point p) {
    return ray.first * p.second == ray.second * p.first &&
           ray.first * p.first + ray.second * p.second > 0;
  };
  if (v == Point{0, 0} || on_ray(s, v) || on_ray(e, v) || on_ray(s, e)) {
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
  const Point ray_points[] = {{30, 9},  {10, -20}, {-5, 12}, {10, 30}, {11, 10}, {2, 5},
                              {19, 14}, {10, 9},   {11, 9},  {21, 2},  {0, 10},  {13, 12}};
  const auto doubled = [](Point p) { return Point{2 * p.first - x1 - x2, 2 * p.second - y1 - y2}; };
  for (const Point& start : ray_points) {
    for (const Point& end : ray_points) {
      Raster raster(24, 20, kBackground);
      raster.DrawArc(x1, y1, x2, y2, start.first, start.second, end.first, end.second, kPen);
      const Raster expected =
          ExpectedArc(24, 20, x1, y1, x2, y2, [&](std::int64_t dx, std::int64_t dy) {
            return InSectorByAngle(doubled(start), doubled(end), {dx, dy});
          });
      EXPECT_EQ(Render(raster), Render(expected))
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
    raster.DrawArc(208 - d, 208 - d, 208 + d, 208 + d, 208 + d, 208, 208 - d, 208, kPen);
    const Raster expected = ExpectedArc(420, 420, 208 - d, 208 - d, 208 + d, 208 + d,
                                        [](std::int64_t, std::int64_t dy) { return dy <= 0; });
    EXPECT_EQ(Differences(raster, expected), "") << "upper half, D = " << d;
    EXPECT_EQ(raster.Pixel(208 + d, 208), kPen) << "upper half, D = " << d;
    EXPECT_EQ(raster.Pixel(208 - d, 208), kPen) << "upper half, D = " << d;
  }
  for (const std::int64_t h : {1, 2, 3, 5, 28, 100}) {
    Raster raster(420, 420, kBackground);
    raster.DrawArc(208 - h, 208 - h, 208 + h, 208 + h, 208 + h, 208, 208, 208 - h, kPen);
    const Raster expected =
        ExpectedArc(420, 420, 208 - h, 208 - h, 208 + h, 208 + h,
                    [](std::int64_t dx, std::int64_t dy) { return dx >= 0 && dy <= 0; });
    EXPECT_EQ(Differences(raster, expected), "") << "upper right quarter, H = " << h;
    EXPECT_EQ(raster.Pixel(208 + h, 208), kPen) << "upper right quarter, H = " << h;
    EXPECT_EQ(raster.Pixel(208, 208 - h), kPen) << "upper right quarter, H = " << h;
  }
}

// ---------------------------------------------------------------------------
// BorderFill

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
    Raster raster = FromPicture(c.before);
    raster.BorderFill(c.x, c.y, ColourOf(c.border), ColourOf(c.brush));
    EXPECT_EQ(Render(raster), Join(c.after)) << c.what << ": BorderFill(" << c.x << ", " << c.y
                                             << ", '" << c.border << "', '" << c.brush << "') on\n"
                                             << Join(c.before);
  }
}

TEST(RasterBorderFill, FillsAWholeOpenImage) {
  Raster raster(645, 419, kBackground);
  raster.SetPixel(300, 200, kRed);
  raster.BorderFill(644, 418, kPen, kWhite);
  EXPECT_EQ(PixelsOf(raster, kWhite).size(), std::size_t{645} * 419);
}

// ---------------------------------------------------------------------------
// MaskRectangle

// The outline of a half-open rectangle walked naively, clockwise from the
// top-left corner, each pixel listed once.
std::vector<Point> ClockwiseOutline(std::int64_t left, std::int64_t top, std::int64_t right,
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
std::uint32_t PatternColour(std::int64_t x, std::int64_t y) {
  return 0xFF000000u | static_cast<std::uint32_t>((x * 0x3B1D27 + y * 0x51A3C9) & 0xFFFFFF);
}

Raster Patterned(int width, int height) {
  Raster raster(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      raster.SetPixel(x, y, PatternColour(x, y));
    }
  }
  return raster;
}

// The rectangle's effect worked out pixel by pixel from the naive outline walk.
Raster ExpectedMaskRectangle(int width, int height, std::int64_t left, std::int64_t top,
                             std::int64_t right, std::int64_t bottom, std::uint32_t pen,
                             std::uint32_t brush, Raster::DashPattern dash) {
  Raster expected = Patterned(width, height);
  for (std::int64_t y = top + 1; y < bottom - 1; ++y) {
    for (std::int64_t x = left + 1; x < right - 1; ++x) {
      if (expected.Contains(x, y)) {
        expected.SetPixel(x, y, PatternColour(x, y) & brush);
      }
    }
  }
  const std::vector<Point> outline = ClockwiseOutline(left, top, right, bottom);
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const auto [x, y] = outline[k];
    if (expected.Contains(x, y) &&
        k % static_cast<std::size_t>(dash.on + dash.off) < static_cast<std::size_t>(dash.on)) {
      expected.SetPixel(x, y, PatternColour(x, y) & pen);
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
    raster.MaskRectangle(c.x1, c.y1, c.x2, c.y2, kPen, kWhite, c.dash);
    EXPECT_EQ(Render(raster), Join(c.expected))
        << "MaskRectangle(" << Describe({c.x1, c.y1, c.x2, c.y2}) << ") dashes {" << c.dash.on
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
    Raster raster = Patterned(10, 8);
    raster.MaskRectangle(c.left, c.top, c.right, c.bottom, kMaskPen, kMaskBrush, c.dash);
    const Raster expected = ExpectedMaskRectangle(10, 8, c.left, c.top, c.right, c.bottom, kMaskPen,
                                                  kMaskBrush, c.dash);
    EXPECT_EQ(Differences(raster, expected), "")
        << "MaskRectangle(" << Describe({c.left, c.top, c.right, c.bottom}) << ") dashes {"
        << c.dash.on << ", " << c.dash.off << "}";
  }
}

// The program's field frame: (8, 8)-(408, 408) with 18 on and 6 off puts its
// dashes on rows and columns 8 and 407 and leaves everything else as it was.
TEST(RasterMaskRectangle, FieldFrameOfTheProgram) {
  Raster raster = Patterned(420, 420);
  raster.MaskRectangle(8, 8, 408, 408, kPen, kWhite, {18, 6});
  const Raster expected = ExpectedMaskRectangle(420, 420, 8, 8, 408, 408, kPen, kWhite, {18, 6});
  EXPECT_EQ(Differences(raster, expected), "");

  // The top edge's last pixel is dash position 399 (on); the right edge goes
  // on with positions 400 and 401 (on) and 402 (off).
  // The bottom edge starts at (406, 407) with position 799 (on) and ends at
  // (8, 407) with position 1197 (off).
  const Point black[] = {{8, 8}, {25, 8}, {32, 8}, {407, 8}, {407, 9}, {407, 10}, {406, 407}};
  const Point kept[] = {{26, 8},  {31, 8}, {407, 11},  {7, 8},  {8, 7},
                        {408, 9}, {9, 9},  {406, 406}, {8, 407}};
  for (const auto& [x, y] : black) {
    EXPECT_EQ(raster.Pixel(x, y), kPen) << "(" << x << ", " << y << ")";
  }
  for (const auto& [x, y] : kept) {
    EXPECT_EQ(raster.Pixel(x, y), PatternColour(x, y)) << "(" << x << ", " << y << ")";
  }
  for (int y = 0; y < 420; ++y) {
    for (int x = 0; x < 420; ++x) {
      const bool on_frame = ((x == 8 || x == 407) && y >= 8 && y <= 407) ||
                            ((y == 8 || y == 407) && x >= 8 && x <= 407);
      if (!on_frame) {
        ASSERT_EQ(raster.Pixel(x, y), PatternColour(x, y)) << "(" << x << ", " << y << ")";
      }
    }
  }
}

TEST(RasterMaskRectangle, HugeRectanglesKeepTheDashPhase) {
  Raster raster = Patterned(30, 10);
  raster.MaskRectangle(-kLimit, 3, kLimit, 5, kPen, 0, {18, 6});
  // The top edge starts at x = -2^40, the bottom edge walks back from
  // x = 2^40 - 2 after the 2^41 top pixels and one right-edge pixel.
  const std::int64_t width = 2 * kLimit;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 30; ++x) {
      std::uint32_t want = PatternColour(x, y);
      std::int64_t position = -1;
      if (y == 3) {
        position = x + kLimit;
      } else if (y == 4) {
        position = width + 1 + (kLimit - 2 - x);
      }
      if (position >= 0 && position % 24 < 18) {
        want = kPen;
      }
      ASSERT_EQ(raster.Pixel(x, y), want) << "(" << x << ", " << y << ")";
    }
  }

  Raster covered = Patterned(30, 10);
  covered.MaskRectangle(kLimit, kLimit, -kLimit, -kLimit, kPen, 0xFF00FF00, {18, 6});
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(covered.Pixel(x, y), PatternColour(x, y) & 0xFF00FF00)
          << "(" << x << ", " << y << ")";
    }
  }
}

// ---------------------------------------------------------------------------
// DrawMask

TEST(RasterMask, SetBytesPaintTheColourClipped) {
  const std::uint8_t mask[] = {1, 0, 7, 0, 255, 1};  // 3 x 2
  struct Case {
    std::int64_t x, y;
    int mask_width, mask_height;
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
    raster.DrawMask(c.x, c.y, c.mask_width, c.mask_height, mask, kPen);
    EXPECT_EQ(Render(raster), Join(c.expected))
        << "DrawMask at (" << c.x << ", " << c.y << "), " << c.mask_width << " x " << c.mask_height;
  }
  Raster raster(5, 4, kBackground);
  raster.DrawMask(0, 0, 3, 2, nullptr, kPen);
  EXPECT_TRUE(PixelsOf(raster, kPen).empty()) << "a null mask";
}

// ---------------------------------------------------------------------------
// PaintRunBetweenBorders

// A run is painted but for its border pixels, as a fill reaching all of it would
// paint it, in blocks of eight and the pixels after them alike, and clipped.
TEST(RasterPaintRun, PaintsAllButTheBorderClipped) {
  // Row 1 holds pen (border), red and white pixels among the background.
  const std::string row = "..#r..w#....#..r.##.....";
  struct Case {
    std::int64_t y, first, last;
    std::string expected_row_1;
  };
  const Case cases[] = {
      {1, 0, 23, "oo#oooo#oooo#oooo##ooooo"},   {1, 3, 12, "..#oooo#oooo#..r.##....."},
      {1, 7, 7, "..#r..w#....#..r.##....."},  // a border pixel alone
      {1, 6, 6, "..#r..o#....#..r.##....."},    {1, 5, 4, "..#r..w#....#..r.##....."},  // empty
      {1, -100, 2, "oo#r..w#....#..r.##....."}, {1, 20, 1000, "..#r..w#....#..r.##.oooo"},
      {2, 0, 23, "..#r..w#....#..r.##....."},  // another row
      {-1, 0, 23, "..#r..w#....#..r.##....."},  {4, 0, 23, "..#r..w#....#..r.##....."},
  };
  for (const Case& c : cases) {
    Raster raster(static_cast<int>(row.size()), 4, kBackground);
    for (std::size_t x = 0; x < row.size(); ++x)
      raster.SetPixel(static_cast<std::int64_t>(x), 1, ColourOf(row[x]));
    raster.PaintRunBetweenBorders(c.y, c.first, c.last, kPen, kBrush);
    const std::string empty(row.size(), '.');
    const std::string row_2 = c.y == 2 ? std::string(row.size(), 'o') : empty;
    EXPECT_EQ(Render(raster), Join({empty, c.expected_row_1, row_2, empty}))
        << "run " << c.first << " ... " << c.last << " of row " << c.y;
  }
}

// Every run of the row, of every length and at every start, against painting it
// pixel by pixel: runs shorter than a block, of whole blocks, and with a last
// block that overlaps the one before.
TEST(RasterPaintRun, EveryRunOfARowAgreesWithPaintingPixelByPixel) {
  const std::string row = "..#r..w#....#..r.##.....#.....w..r.......#...";
  const auto width = static_cast<int>(row.size());
  for (std::int64_t first = 0; first < width; ++first) {
    for (std::int64_t last = first - 1; last < width; ++last) {
      Raster raster(width, 1, kBackground);
      for (int x = 0; x < width; ++x)
        raster.SetPixel(x, 0, ColourOf(row[static_cast<std::size_t>(x)]));
      Raster expected = raster;
      for (std::int64_t x = first; x <= last; ++x) {
        if (expected.Pixel(x, 0) != kPen)
          expected.SetPixel(x, 0, kBrush);
      }
      raster.PaintRunBetweenBorders(0, first, last, kPen, kBrush);
      ASSERT_EQ(Render(raster), Render(expected)) << "run " << first << " ... " << last;
    }
  }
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
      {"line with x0 past the limit", [](Raster& r) { r.DrawLine(kPast, 2, 0, 2, kPen); }},
      {"line with y1 past the limit", [](Raster& r) { r.DrawLine(1, 0, 1, -kPast, kPen); }},
      {"line between the extremes",
       [](Raster& r) { r.DrawLine(kMin64, kMin64, kMax64, kMax64, kPen); }},
      {"line above the image", [](Raster& r) { r.DrawLine(-kLimit, -5, kLimit, -7, kPen); }},
      {"line below the image",
       [](Raster& r) { r.DrawLine(-kLimit, kLimit, kLimit, kLimit - 1, kPen); }},
      {"steep line right of the image",
       [](Raster& r) { r.DrawLine(kLimit, -kLimit, kLimit - 3, kLimit, kPen); }},
      {"ellipse with a corner past the limit",
       [](Raster& r) { r.DrawEllipse(-kPast, -5, 50, 50, kPen, kBrush); }},
      {"ellipse between the extremes",
       [](Raster& r) { r.DrawEllipse(kMin64, kMin64, kMax64, kMax64, kPen, kBrush); }},
      {"ellipse on the image rows, far to the right",
       [](Raster& r) { r.DrawEllipse(kLimit / 2, 0, kLimit, 10, kPen, kBrush); }},
      {"tall ellipse just right of the image",
       [](Raster& r) { r.DrawEllipse(8, -kLimit, kLimit, kLimit, kPen, kBrush); }},
      {"arc with a ray point past the limit",
       [](Raster& r) { r.DrawArc(0, 0, 7, 5, kMax64, 0, 0, 0, kPen); }},
      {"arc with a ray point below the limit",
       [](Raster& r) { r.DrawArc(0, 0, 7, 5, 7, 3, 0, -kPast, kPen); }},
      {"arc of a circle round the image",
       [](Raster& r) { r.DrawArc(-kLimit, -kLimit, kLimit, kLimit, 1, 0, 0, 1, kPen); }},
      {"arc far away", [](Raster& r) { r.DrawArc(-kLimit, 0, -kLimit / 2, 3, 0, 0, 0, 0, kPen); }},
      {"FillRect past the limit", [](Raster& r) { r.FillRect(-kPast, 0, 5, 5, kBrush); }},
      {"FillRect between the extremes",
       [](Raster& r) { r.FillRect(kMin64, kMin64, kMax64, kMax64, kBrush); }},
      {"FillRect ending left of the image",
       [](Raster& r) { r.FillRect(-kLimit, -kLimit, 0, kLimit, kBrush); }},
      {"MaskRectangle past the limit",
       [](Raster& r) {
         r.MaskRectangle(-kPast, -1, 9, 9, kRed, kRed, {1, 0});
       }},
      {"MaskRectangle round the image with a white brush",
       [](Raster& r) {
         r.MaskRectangle(-kLimit, -kLimit, kLimit, kLimit, kRed, kWhite, {1, 0});
       }},
      {"MaskRectangle far below",
       [](Raster& r) {
         r.MaskRectangle(-kLimit, kLimit / 2, kLimit, kLimit, kRed, kRed, {3, 1});
       }},
      {"DrawMask past the limit",
       [](Raster& r) {
         const std::uint8_t mask[] = {1};
         r.DrawMask(-kPast, 0, 1, 1, mask, kPen);
       }},
      {"BorderFill seed at the extremes",
       [](Raster& r) { r.BorderFill(kMin64, kMax64, kPen, kBrush); }},
      {"BorderFill seed just right of the image",
       [](Raster& r) { r.BorderFill(8, 0, kPen, kBrush); }},
      {"SetPixel far away", [](Raster& r) { r.SetPixel(kMax64, kMin64, kPen); }},
  };
  for (const FarCall& c : calls) {
    Raster raster(8, 6, kBackground);
    c.call(raster);
    EXPECT_EQ(Render(raster), Join(Rows(6, "........"))) << c.what;
  }
}

}  // namespace
