#include "raster/row_paint.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "raster/raster.h"
#include "tests/raster/raster_pictures.h"

namespace {

using namespace raster_pictures;

// ---------------------------------------------------------------------------
// PaintPixelsBetweenBorders on a bare buffer

// Whatever its length, a run is painted within its `count` pixels and not one
// beyond them on either side, though its last block may overlap the one before.
TEST(RowPaint, PaintsExactlyTheCountedPixels) {
  constexpr std::int64_t kGuard = 9;
  for (std::int64_t count = 0; count <= 40; ++count) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count + 2 * kGuard), kRed);
    for (std::int64_t i = 0; i < count; i += 3) {
      pixels[static_cast<std::size_t>(kGuard + i)] = kPen;
    }
    std::vector<std::uint32_t> expected = pixels;
    for (std::int64_t i = 0; i < count; ++i) {
      std::uint32_t& pixel = expected[static_cast<std::size_t>(kGuard + i)];
      pixel = pixel == kPen ? kPen : kBrush;
    }
    PaintPixelsBetweenBorders(pixels.data() + kGuard, count, kPen, kBrush);
    ASSERT_EQ(pixels, expected) << "count " << count;
  }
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

}  // namespace
