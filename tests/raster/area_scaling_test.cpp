#include "raster/area_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kBackground = 0xFFF0F0F0;
constexpr std::uint32_t kLine = 0xFF000000;

// A picture of the background with one black column at `column`.
std::vector<std::uint32_t> ColumnPicture(int width, int height, int column) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), kBackground);
  for (int y = 0; y < height; ++y)
    pixels[static_cast<std::size_t>(y * width + column)] = kLine;
  return pixels;
}

// How many result pixels wide the line is on one row: each pixel counts by how
// far its green channel lies from the background's towards the line's.
double LineWidth(const ScaledPicture& scaled, int row) {
  double width = 0;
  for (int x = 0; x < scaled.width; ++x) {
    const std::uint32_t pixel = scaled.pixels[static_cast<std::size_t>(row * scaled.width + x)];
    width += (0xF0 - ((pixel >> 8) & 0xFF)) / double{0xF0};
  }
  return width;
}

TEST(ScaleByArea, ALineCoversTheFactorWhereverItLies) {
  for (const double factor : {1.25, 1.5, 1.75, 2.5}) {
    for (int column = 0; column < 8; ++column) {
      const std::vector<std::uint32_t> picture = ColumnPicture(8, 4, column);
      const ScaledPicture scaled = ScaleByArea(picture.data(), 8, 4, factor);
      EXPECT_NEAR(LineWidth(scaled, 1), factor, 0.02)
          << "factor " << factor << " column " << column;
    }
  }
}

// The factors a platform may report for a screen's scale, with the size of the
// window's 645 x 419 client image at each: the exact fraction's, rounded up.
struct ScreenScale {
  const char* name;
  double factor;
  int width;
  int height;
};

constexpr ScreenScale kScreenScales[] = {
    {"1.25", 1.25, 807, 524},
    {"1.5", 1.5, 968, 629},
    {"1.75", 1.75, 1129, 734},
    // 645 x 2.2 is 1420 in floating point; the fraction 11/5 makes it 1419.
    {"2.2", 2.2, 1419, 922},
    // 112 against 96 pixels per inch.
    {"7/6", 7.0 / 6, 753, 489},
    // A Wayland compositor's step of 1/120.
    {"129/120", 129.0 / 120, 694, 451},
    // 23/15: in floating point 645 x 23/15 is a little over 989.
    {"23/15", 23.0 / 15, 989, 643},
    // 23/15 rounded to Qt's step of 1/65536, a little above it: the last column
    // covers a sliver of the picture's last pixel.
    {"100489/65536", 100489.0 / 65536, 990, 643},
    {"2.5", 2.5, 1613, 1048},
    {"3", 3, 1935, 1257},
    {"4", 4, 2580, 1676},
};

// At every screen scale: the client image's size is the exact one, every pixel
// of a plain picture keeps its colour (a result pixel that covered nothing would
// show black), and a line one pixel wide covers the factor wherever it lies
// short of the last column.
TEST(ScaleByArea, EveryScreenScaleSizesExactlyAndKeepsAreasAndLines) {
  const std::vector<std::uint32_t> plain(645 * 419, 0xFFFF0000);
  for (const ScreenScale& scale : kScreenScales) {
    SCOPED_TRACE(scale.name);
    const ScaledPicture scaled = ScaleByArea(plain.data(), 645, 419, scale.factor);
    EXPECT_EQ(scaled.width, scale.width);
    EXPECT_EQ(scaled.height, scale.height);
    ASSERT_EQ(scaled.pixels.size(),
              static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(scaled.height));
    for (std::size_t at = 0; at < scaled.pixels.size(); ++at) {
      ASSERT_EQ(scaled.pixels[at], 0xFFFF0000U)
          << "pixel (" << at % static_cast<std::size_t>(scaled.width) << ", "
          << at / static_cast<std::size_t>(scaled.width) << ")";
    }
    // The last column is left out: the result's last pixel covers only part of
    // it and shows its colour whole.
    for (const int column : {0, 1, 2, 3, 4, 5, 6, 322, 642, 643}) {
      const std::vector<std::uint32_t> picture = ColumnPicture(645, 2, column);
      const ScaledPicture line = ScaleByArea(picture.data(), 645, 2, scale.factor);
      EXPECT_NEAR(LineWidth(line, 0), scale.factor, 0.02) << "column " << column;
    }
  }
}

// Factors no screen has give nothing rather than a picture too large to hold.
TEST(ScaleByArea, FactorsOutsideTheRangeGiveNothing) {
  const std::vector<std::uint32_t> plain(4, 0xFFFF0000);
  for (const double factor : {0.0, -1.0, 1.0 / 128, 65.0, std::nan(""), HUGE_VAL}) {
    const ScaledPicture scaled = ScaleByArea(plain.data(), 2, 2, factor);
    EXPECT_EQ(scaled.width, 0) << factor;
    EXPECT_EQ(scaled.height, 0) << factor;
    EXPECT_TRUE(scaled.pixels.empty()) << factor;
  }
}

TEST(ScaleByArea, SizesRoundUpAndPlainAreasKeepTheirColour) {
  const std::vector<std::uint32_t> plain(645 * 419, 0xFFFF0000);
  const ScaledPicture scaled = ScaleByArea(plain.data(), 645, 419, 1.5);
  EXPECT_EQ(scaled.width, 968);
  EXPECT_EQ(scaled.height, 629);
  for (const std::uint32_t pixel : scaled.pixels)
    ASSERT_EQ(pixel, 0xFFFF0000);
}

// At a whole factor every pixel becomes a block of its own colour.
TEST(ScaleByArea, WholeFactorsCopyEachPixelIntoABlock) {
  const std::vector<std::uint32_t> picture = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000,
                                              0xFF00FF00, 0xFF0000FF, 0xFFF0F0F0};
  const ScaledPicture scaled = ScaleByArea(picture.data(), 3, 2, 2);
  ASSERT_EQ(scaled.width, 6);
  ASSERT_EQ(scaled.height, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(scaled.pixels[static_cast<std::size_t>(y * 6 + x)],
                picture[static_cast<std::size_t>(y / 2 * 3 + x / 2)])
          << x << ", " << y;
    }
  }
}

// At 1.5 a result pixel that straddles two picture pixels shows their average.
TEST(ScaleByArea, StraddlingPixelsAverage) {
  const std::vector<std::uint32_t> picture = {0xFF000000, 0xFFC8C8C8};
  const ScaledPicture scaled = ScaleByArea(picture.data(), 2, 1, 1.5);
  ASSERT_EQ(scaled.width, 3);
  EXPECT_EQ(scaled.pixels[0], 0xFF000000);
  EXPECT_EQ(scaled.pixels[1], 0xFF646464);
  EXPECT_EQ(scaled.pixels[2], 0xFFC8C8C8);
}

}  // namespace
