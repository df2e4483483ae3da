/*
 * Checks Raster's pixel access, its search along a row, FillRect, MaskRectangle, DrawMask, and how
 * drawing calls treat coordinates far off the image. Most tests paint a fresh raster for each case
 * and compare it, as text, with a hand-drawn picture. MaskRectangle combines colours instead of
 * replacing them, so it is also run on a patterned raster and compared with a slow model that
 * lists the outline pixel by pixel. Rectangles too large to list get their dash positions by
 * arithmetic instead.
 */
#include "raster/raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/raster/raster_pictures.h"

namespace {

using namespace raster_pictures;

// ---------------------------------------------------------------------------
// Basics

TEST(RasterBasics, StartsFilledAndKeepsPixelsRowMajor) {
  Raster raster(4, 3, kBackground);
  EXPECT_EQ(raster.width(), 4);
  EXPECT_EQ(raster.height(), 3);
  EXPECT_EQ(Render(raster), Join({"....", "....", "...."}));

  raster.SetPixel(3, 1, kPen);
  raster.SetPixel(0, 2, kBrush);
  // Row-major means index y * width + x, so (3, 1) is 7 and (0, 2) is 8, next to each other in
  // memory. Stored by columns, (3, 1) would be at 3 * 3 + 1 = 10.
  EXPECT_EQ(raster.data()[1 * 4 + 3], kPen);
  EXPECT_EQ(raster.data()[2 * 4 + 0], kBrush);
  EXPECT_EQ(Render(raster), Join({"....", "...#", "o..."}));

  raster.Fill(kRed);
  EXPECT_EQ(Render(raster), Join({"rrrr", "rrrr", "rrrr"}));
}

TEST(RasterBasics, NegativeSizeGivesAnEmptyImage) {
  const Raster raster(-3, 5, kBackground);
  // A negative width counts as 0 while the height is kept, so there is no column for any pixel to
  // lie in.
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
  // Each axis needs its own check: on this raster (5, 0) would have index 5, which is the valid
  // pixel (0, 1), so a check of the index alone would paint the wrong row.
  const Point outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 3}, {kMin64, kMin64}, {kMax64, 1}};
  for (const auto& [x, y] : outside) {
    Raster raster(5, 3, kBackground);
    raster.SetPixel(x, y, kPen);
    EXPECT_EQ(Render(raster), Join({".....", ".....", "....."})) << "(" << x << ", " << y << ")";
  }
}

// The search for a pixel of a third colour, on one row: the first column
// within the span and on the image, or none; spans and rows far off the image
// find nothing.
TEST(RasterBasics, FindPixelOtherThanLooksOnlyWithinTheSpanOnTheImage) {
  constexpr std::uint32_t kRed = 0xFFFF0000;
  Raster raster(6, 2, kBackground);
  raster.SetPixel(1, 0, kPen);
  raster.SetPixel(4, 0, kRed);
  raster.SetPixel(0, 1, kRed);
  struct Case {
    std::int64_t y, first, last;
    std::optional<std::int64_t> found;
  };
  // Both ends of the span are inclusive, as {0, 4, 4, 4} shows. With last at kMax64, a loop that
  // steps past last would overflow, so the span has to be cut to the image before it is walked.
  const Case cases[] = {
      {0, 0, 5, 4},                       // past the two colours to the red pixel
      {0, 0, 3, std::nullopt},            // none within the span
      {0, 4, 4, 4},                       // a span of one pixel
      {0, 5, 2, std::nullopt},            // an empty span
      {1, -10, 5, 0},                     // a span that starts left of the image
      {0, -kMax64, kMax64, 4},            // a span past both edges
      {1, 1, kMax64, std::nullopt},       // none up to the largest column
      {0, 6, 100, std::nullopt},          // right of the image
      {-1, 0, 5, std::nullopt},           // above the image
      {2, 0, 5, std::nullopt},            // below it
      {kMin64, kMin64, 0, std::nullopt},  // far off
  };
  for (const Case& c : cases) {
    EXPECT_EQ(raster.FindPixelOtherThan(c.y, c.first, c.last, kBackground, kPen), c.found)
        << "row " << c.y << ", columns " << c.first << " ... " << c.last;
  }
}

// ---------------------------------------------------------------------------
// FillRect

TEST(RasterFillRect, IsHalfOpenAndClipped) {
  struct Case {
    std::int64_t left, top, right, bottom;
    Rows expected;
  };
  // Right and bottom are excluded: {1, 1, 4, 3} paints columns 1 to 3 of rows 1 and 2, and a right
  // edge of 0 leaves column 0 alone. Reversed corners give an empty rectangle here, whereas
  // MaskRectangle puts them in order.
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
// MaskRectangle

// The outline of a half-open rectangle walked naively, clockwise from the
// top-left corner, each pixel listed once.
std::vector<Point> ClockwiseOutline(std::int64_t left, std::int64_t top, std::int64_t right,
                                    std::int64_t bottom) {
  std::vector<Point> path;
  std::set<Point> seen;
  // Neighbouring edges share a corner, and in a rectangle one pixel high the way back repeats the
  // top row. Only the first visit counts, so an index in the path is the pixel's dash position.
  const auto add = [&](std::int64_t x, std::int64_t y) {
    if (seen.insert({x, y}).second) {
      path.emplace_back(x, y);
    }
  };
  // Needs left < right and top < bottom; with left equal to right the next loop would still add
  // column right - 1. It visits every outline pixel, on the image or not, so it suits small
  // rectangles only.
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
  // The alpha byte is FF for every pixel and the low 24 bits vary: (1, 0) gives 0xFF3B1D27.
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
  // The inside leaves out the outline, so no pixel takes both masks. A rectangle one or two pixels
  // high or wide has no inside, and the loops do not run.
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
    // The index k also counts outline pixels off the image, so clipping does not shift the dashes.
    // With {3, 2}, positions 0 to 2 are on, 3 and 4 are off, and 5 is on again. The sum of on and
    // off is the divisor and must be above zero.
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
  // The outline has 18 pixels, and with {2, 1} every third position is off. The top edge takes
  // positions 0 to 5 and ends off at (6, 1); the right edge goes on with 6 and 7 on, 8 off and 9
  // on at (6, 5); the bottom edge then continues leftwards from position 10.
  const Rows dashed = {".........", ".##.##...", "......#..", ".#....#..",
                       ".#.......", "..##.##..", ".........", "........."};
  const Rows solid = {".........", ".######..", ".#....#..", ".#....#..",
                      ".#....#..", ".######..", ".........", "........."};
  const Rows untouched(8, ".........");
  // Any two opposite corners name the same rectangle, and the dashes still start at its top-left.
  // {5, -3} repeats every 2 positions, all below 5, so the outline is solid; {0, 4} has nothing
  // on, and a rectangle without width or height draws nothing.
  const Case cases[] = {
      {1, 1, 7, 6, {2, 1}, dashed},    {7, 6, 1, 1, {2, 1}, dashed},
      {1, 6, 7, 1, {2, 1}, dashed},    {7, 1, 1, 6, {2, 1}, dashed},
      {1, 1, 7, 6, {1, 0}, solid},     {1, 1, 7, 6, {5, -3}, solid},
      {1, 1, 7, 6, {0, 4}, untouched}, {1, 1, 1, 6, {1, 0}, untouched},
      {1, 3, 7, 3, {1, 0}, untouched},
  };
  for (const Case& c : cases) {
    Raster raster(9, 8, kBackground);
    // The white brush has all bits set, so the AND leaves the inside as it was, and the background
    // ANDed with the pen is exactly the pen colour, which Render shows as '#'.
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
  // Among these are an outline that starts off the image, one a single row high, a 2 x 2 one
  // without an inside, one along the image's edge, and {-1, -1, 11, 9}, whose outline lies wholly
  // outside so that only the brush shows.
  const Case cases[] = {
      {2, 1, 9, 7, {3, 2}}, {-3, -2, 5, 4, {2, 3}}, {4, 3, 14, 11, {5, 1}}, {3, 2, 4, 6, {1, 1}},
      {1, 3, 8, 4, {2, 1}}, {2, 2, 4, 4, {1, 2}},   {0, 0, 10, 8, {18, 6}}, {-1, -1, 11, 9, {4, 4}},
      {5, 1, 7, 7, {3, 1}}, {1, 5, 9, 7, {3, 4}},
  };
  // In the red byte the two masks, 0F and F0, share no bit, so a pixel hit by both would lose all
  // its red. Mixed bits also tell an AND from a plain overwrite.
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
  // Pixels next to the dashes: (26, 8) and (31, 8) are positions 18 and 23, the ends of the first
  // gap, and the next dash starts at (32, 8), position 24. The others off the frame lie just
  // outside or just inside its corners.
  const Point kept[] = {{26, 8},  {31, 8}, {407, 11},  {7, 8},  {8, 7},
                        {408, 9}, {9, 9},  {406, 406}, {8, 407}};
  for (const auto& [x, y] : black) {
    EXPECT_EQ(raster.Pixel(x, y), kPen) << "(" << x << ", " << y << ")";
  }
  for (const auto& [x, y] : kept) {
    EXPECT_EQ(raster.Pixel(x, y), PatternColour(x, y)) << "(" << x << ", " << y << ")";
  }
  // Does not rely on the outline model: whatever that says, only the four frame lines may change.
  // The ASSERT stops at the first bad pixel instead of reporting thousands.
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
  // Only rows 3 and 4 belong to the rectangle, so it has no inside, and a brush of 0 would blank
  // any pixel wrongly taken for one.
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
        // The right edge adds one pixel, (2^40 - 1, 4), at position width, so the bottom edge
        // starts at width + 1 and counts up as x goes down. Modulo 24, 2^40 is 16 and 2^41 is 8:
        // (0, 3) is at phase 16, on, while (0, 4) is at 8 + 1 + 16 - 2 = 23, off.
        position = width + 1 + (kLimit - 2 - x);
      }
      if (position >= 0 && position % 24 < 18) {
        want = kPen;
      }
      ASSERT_EQ(raster.Pixel(x, y), want) << "(" << x << ", " << y << ")";
    }
  }

  Raster covered = Patterned(30, 10);
  // The corners are reversed and the outline is far off the image on all sides, so every pixel is
  // inside and keeps just its alpha and green.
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
  // Any non-zero byte counts as set, hence the 7 and the 255. The array has six bytes, and no case
  // asks for more than width * height = 6.
  const std::uint8_t mask[] = {1, 0, 7, 0, 255, 1};  // 3 x 2
  struct Case {
    std::int64_t x, y;
    int mask_width, mask_height;
    Rows expected;
  };
  // A mask hanging over the left or top edge has to skip its own leading columns and rows: at (-1,
  // -1) only its second row's 255 and 1 land, on (0, 0) and (1, 0).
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
  // The size is valid here, so it is the null pointer alone that must make the call draw nothing.
  raster.DrawMask(0, 0, 3, 2, nullptr, kPen);
  EXPECT_TRUE(PixelsOf(raster, kPen).empty()) << "a null mask";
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
  // Being constexpr, it can be used in the lambdas below without a capture.
  constexpr std::int64_t kPast = kLimit + 1;
  // One coordinate past the limit drops the whole call instead of being clipped: FillRect(-kPast,
  // 0, 5, 5) covers columns 0 to 4 of the image, yet nothing may be painted.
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
         // Reaches over the whole image, and the red brush would change the background, so this
         // passes only if the call is dropped.
         r.MaskRectangle(-kPast, -1, 9, 9, kRed, kRed, {1, 0});
       }},
      {"MaskRectangle round the image with a white brush",
       [](Raster& r) {
         // Within the limit, so this one is carried out: the red outline misses the image and
         // ANDing with white changes nothing.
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
    // A new raster for each call, so that a mark left by one is not blamed on the next.
    Raster raster(8, 6, kBackground);
    c.call(raster);
    EXPECT_EQ(Render(raster), Join(Rows(6, "........"))) << c.what;
  }
}

}  // namespace
