#include "raster/area_scaling.h"

#include <gtest/gtest.h>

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
