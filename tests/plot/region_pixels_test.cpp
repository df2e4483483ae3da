#include "plot/region_pixels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "plot/colors.h"
#include "plot/geometry.h"
#include "raster/raster.h"
#include "tests/support/region_oracle.h"

namespace {

using region_oracle::Depth;

TEST(RegionPixels, SmallRadiusIsHalfRoundedToEven) {
  struct Case {
    std::int64_t radius, small_radius;
  };
  // Odd sizes land on a tie that goes to the even neighbour: 11 gives 5.5 and so 6, while 13 gives
  // 6.5 and also 6. Plain truncation would fail on 11, and rounding halves up would fail on 13.
  const Case cases[] = {{10, 5},   {11, 6},    {13, 6},    {15, 8}, {25, 12}, {35, 18},
                        {100, 50}, {199, 100}, {200, 100}, {1, 0},  {3, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(RegionPixels::Around(kPlotOrigin, c.radius).small_radius, c.small_radius)
        << "D = " << c.radius;
    EXPECT_EQ(HalfRoundedToEven(c.radius), c.small_radius) << "D = " << c.radius;
  }
}

// The client image with the red axes and the region's outline in black, as the
// program draws them before the shading.
Raster OutlinedRegion(const RegionPixels& region) {
  Raster raster(kClientWidth, kClientHeight, clBtnFace);
  // The axes go first, so that wherever the outline shares pixels with them black wins. A red
  // pixel left in the outline would not stop BorderFill, whose border colour is black.
  raster.DrawLine(9, kPlotOrigin, 407, kPlotOrigin, clRed);
  raster.DrawLine(kPlotOrigin, 9, kPlotOrigin, 407, clRed);
  const RegionOutline outline = OutlineOf(region);
  for (const OutlineLine& line :
       {outline.slanted_side, outline.vertical_axis, outline.horizontal_axis}) {
    raster.DrawLine(line.x0, line.y0, line.x1, line.y1, clBlack);
  }
  for (const OutlineArc& arc : {outline.large_half_circle, outline.small_quarter_circle}) {
    // Points 3 and 4 set the start and end rays, and the arc turns counter-clockwise between them.
    // Swapping them would draw the rest of the ellipse instead.
    raster.DrawArc(arc.x1, arc.y1, arc.x2, arc.y2, arc.x3, arc.y3, arc.x4, arc.y4, clBlack);
  }
  return raster;
}

// Whether a rectangle meets the rows inside agrees with the rows pixel by pixel,
// for rectangles all round and across the region's edges.
TEST(RegionPixels, RowsInsideMeetExactlyTheRectanglesTheyShare) {
  // Halving 15 rounds up to 8 and halving 57 rounds down to 28, so both directions of the tie are
  // covered.
  for (const std::int64_t d : {10, 15, 57, 200}) {
    const RegionPixels region = RegionPixels::Around(kPlotOrigin, d);
    std::vector<std::uint8_t> in_rows(static_cast<std::size_t>(kClientWidth) * kClientHeight, 0);
    ForEachRowInside(region, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
      // Both ends of a row belong to it, hence the <=.
      for (std::int64_t x = first; x <= last; ++x)
        in_rows[static_cast<std::size_t>(y * kClientWidth + x)] = 1;
    });
    for (std::int64_t top = kPlotOrigin - d - 6; top <= kPlotOrigin + d + 6; top += 5) {
      for (std::int64_t left = kPlotOrigin - d - 6; left <= kPlotOrigin + d + 6; left += 3) {
        for (const auto& [width, height] : {std::pair{1, 1}, {4, 4}, {17, 13}}) {
          bool expected = false;
          for (std::int64_t y = top; y < top + height; ++y) {
            for (std::int64_t x = left; x < left + width; ++x) {
              // Pixels off the image count as not shared, and the test also keeps the index within
              // in_rows.
              const bool on_image = x >= 0 && y >= 0 && x < kClientWidth && y < kClientHeight;
              expected = expected ||
                         (on_image && in_rows[static_cast<std::size_t>(y * kClientWidth + x)] != 0);
            }
          }
          // The right and bottom bounds passed here are exclusive: left 100 with width 4 covers
          // columns 100 to 103.
          ASSERT_EQ(RowsInsideMeet(region, left, top, left + width, top + height), expected)
              << "D = " << d << ", " << width << " x " << height << " at (" << left << ", " << top
              << ")";
        }
      }
    }
  }
}

// Draws the region's outline, fills it from (206, 207) and checks that every
// pixel 2 px deep inside was reached and none 2 px deep outside was.
TEST(RegionPixels, OutlineHoldsTheFillInsideTheRegionForEverySize) {
  for (std::int64_t d = 10; d <= 200; ++d) {
    const RegionPixels region = RegionPixels::Around(kPlotOrigin, d);
    Raster raster = OutlinedRegion(region);
    raster.BorderFill(kPlotOrigin - 2, kPlotOrigin - 1, clBlack, clWhite);
    const region_oracle::PixelDepths depths(kClientWidth, kClientHeight, kPlotOrigin, kPlotOrigin,
                                            d, 2, region_oracle::Neighbourhood::kDisc);

    for (int y = 0; y < raster.height(); ++y) {
      for (int x = 0; x < raster.width(); ++x) {
        const Depth depth = depths.At(x, y);
        // Pixels close to the edge may fall on either side once the outline is drawn, so only the
        // deep ones are judged.
        if (depth == Depth::kNearEdge)
          continue;
        const bool inside = depth == Depth::kDeepInside;
        if (inside != (raster.Pixel(x, y) == clWhite)) {
          FAIL() << "D = " << d << ": (" << x << ", " << y << ") is "
                 << (inside ? "inside the region but was not filled"
                            : "outside the region but was filled");
        }
      }
    }
  }
}

// The rows inside the region are where the shading looks for its fills' starts:
// together with the outline they are exactly the pixels a fill from the usual
// start reaches, so no fill started in them leaves the region.
TEST(RegionPixels, RowsInsideAreWhatTheFillReachesWithinTheOutline) {
  for (std::int64_t d = 10; d <= 200; ++d) {
    const RegionPixels region = RegionPixels::Around(kPlotOrigin, d);
    Raster raster = OutlinedRegion(region);
    raster.BorderFill(kPlotOrigin - 2, kPlotOrigin - 1, clBlack, clWhite);

    std::vector<std::uint8_t> in_rows(static_cast<std::size_t>(kClientWidth) * kClientHeight, 0);
    ForEachRowInside(region, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
      for (std::int64_t x = first; x <= last; ++x) {
        // This has to precede the pixel read and the write to in_rows, which both rely on x and y
        // being on the image.
        ASSERT_TRUE(raster.Contains(x, y)) << "D = " << d;
        const std::uint32_t colour = raster.Pixel(x, y);
        // Black is accepted because a row may include outline pixels. Red is not, so the fill must
        // have painted over the axes within the rows.
        ASSERT_TRUE(colour == clWhite || colour == clBlack)
            << "D = " << d << ": (" << x << ", " << y
            << ") lies in a row inside but was not filled";
        in_rows[static_cast<std::size_t>(y * kClientWidth + x)] = 1;
      }
    });
    for (int y = 0; y < kClientHeight; ++y) {
      for (int x = 0; x < kClientWidth; ++x) {
        // The converse check looks at white pixels only, since the rows need not cover the whole
        // outline.
        if (raster.Pixel(x, y) == clWhite) {
          ASSERT_EQ(in_rows[static_cast<std::size_t>(y * kClientWidth + x)], 1)
              << "D = " << d << ": the fill reached (" << x << ", " << y
              << ") outside the rows inside";
        }
      }
    }
  }
}

}  // namespace
