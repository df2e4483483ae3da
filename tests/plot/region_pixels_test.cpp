#include "plot/region_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "raster/raster.h"

namespace {

constexpr std::uint32_t kBackground = 0xFFF0F0F0;
constexpr std::uint32_t kPen = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// The client image's size and the plot origin, as the program has them.
constexpr int kWidth = 645;
constexpr int kHeight = 419;
constexpr std::int64_t kOrigin = 208;

TEST(RegionPixels, SmallRadiusIsHalfRoundedToEven) {
  struct Case {
    std::int64_t radius, small_radius;
  };
  const Case cases[] = {{10, 5},   {11, 6},    {13, 6},    {15, 8}, {25, 12}, {35, 18},
                        {100, 50}, {199, 100}, {200, 100}, {1, 0},  {3, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(RegionPixels::Around(kOrigin, c.radius).small_radius, c.small_radius)
        << "D = " << c.radius;
    EXPECT_EQ(HalfRoundedToEven(c.radius), c.small_radius) << "D = " << c.radius;
  }
}

// The client image with the red axes and the region's outline in black, as the
// program draws them before the shading.
Raster OutlinedRegion(const RegionPixels& region) {
  Raster raster(kWidth, kHeight, kBackground);
  raster.DrawLine(9, kOrigin, 407, kOrigin, kRed);
  raster.DrawLine(kOrigin, 9, kOrigin, 407, kRed);
  const RegionOutline outline = OutlineOf(region);
  for (const OutlineLine& line :
       {outline.slanted_side, outline.vertical_axis, outline.horizontal_axis}) {
    raster.DrawLine(line.x0, line.y0, line.x1, line.y1, kPen);
  }
  for (const OutlineArc& arc : {outline.large_half_circle, outline.small_quarter_circle}) {
    raster.DrawArc(arc.x1, arc.y1, arc.x2, arc.y2, arc.x3, arc.y3, arc.x4, arc.y4, kPen);
  }
  return raster;
}

// Squared distance from p to the segment a-b.
double SquaredSegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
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
bool InRegion(double x, double y, double d, double h) {
  const double r2 = x * x + y * y;
  return (x <= 0 && y >= 0 && r2 <= d * d) || (x >= 0 && y >= 0 && r2 >= h * h && r2 <= d * d) ||
         (x <= 0 && y <= 0 && x + y >= -d);
}

// Distance from (x, y) to the region's boundary: the upper half circle of
// radius D, the upper right quarter circle of radius H, the slanted side, the
// y axis from -D to H and the x axis from H to D. The arcs' end points are end
// points of the segments, so an arc only counts within its own angles.
double BoundaryDistance(double x, double y, double d, double h) {
  const double segments = std::min(std::min(SquaredSegmentDistance(x, y, -d, 0, 0, -d),
                                            SquaredSegmentDistance(x, y, 0, -d, 0, h)),
                                   SquaredSegmentDistance(x, y, h, 0, d, 0));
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

// Whether a rectangle meets the rows inside agrees with the rows pixel by pixel,
// for rectangles all round and across the region's edges.
TEST(RegionPixels, RowsInsideMeetExactlyTheRectanglesTheyShare) {
  for (const std::int64_t d : {10, 15, 57, 200}) {
    const RegionPixels region = RegionPixels::Around(kOrigin, d);
    std::vector<std::uint8_t> in_rows(static_cast<std::size_t>(kWidth) * kHeight, 0);
    ForEachRowInside(region, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
      for (std::int64_t x = first; x <= last; ++x)
        in_rows[static_cast<std::size_t>(y * kWidth + x)] = 1;
    });
    for (std::int64_t top = kOrigin - d - 6; top <= kOrigin + d + 6; top += 5) {
      for (std::int64_t left = kOrigin - d - 6; left <= kOrigin + d + 6; left += 3) {
        for (const auto& [width, height] : {std::pair{1, 1}, {4, 4}, {17, 13}}) {
          bool expected = false;
          for (std::int64_t y = top; y < top + height; ++y) {
            for (std::int64_t x = left; x < left + width; ++x) {
              const bool on_image = x >= 0 && y >= 0 && x < kWidth && y < kHeight;
              expected =
                  expected || (on_image && in_rows[static_cast<std::size_t>(y * kWidth + x)] != 0);
            }
          }
          ASSERT_EQ(RowsInsideMeet(region, left, top, left + width, top + height), expected)
              << "D = " << d << ", " << width << " x " << height << " at (" << left << ", " << top
              << ")";
        }
      }
    }
  }
}

// Draws the region's outline, fills it from (206, 207) and checks that every
// pixel at least 2 px inside was reached and none at least 2 px outside was.
TEST(RegionPixels, OutlineHoldsTheFillInsideTheRegionForEverySize) {
  for (std::int64_t d = 10; d <= 200; ++d) {
    const RegionPixels region = RegionPixels::Around(kOrigin, d);
    const auto h = static_cast<double>(region.small_radius);
    Raster raster = OutlinedRegion(region);
    raster.BorderFill(kOrigin - 2, kOrigin - 1, kPen, kWhite);

    const std::int64_t margin = d + 3;
    for (int y = 0; y < raster.height(); ++y) {
      for (int x = 0; x < raster.width(); ++x) {
        const std::int64_t dx = x - kOrigin;
        const std::int64_t dy = kOrigin - y;
        // Plain comparisons first: this loop visits some 50 million pixels.
        const bool white = raster.Pixel(x, y) == kWhite;
        if (std::abs(dx) > margin || std::abs(dy) > margin) {
          if (white) {
            FAIL() << "D = " << d << ": the fill escaped to (" << x << ", " << y << ")";
          }
          continue;
        }
        const auto px = static_cast<double>(dx);
        const auto py = static_cast<double>(dy);
        const auto radius = static_cast<double>(d);
        if (BoundaryDistance(px, py, radius, h) < 2) {
          continue;
        }
        const bool inside = InRegion(px, py, radius, h);
        if (inside != white) {
          FAIL() << "D = " << d << ": (" << x << ", " << y << ") is "
                 << (inside ? "inside the region but was not filled"
                            : "outside the region but was filled");
        }
      }
    }
  }
}

// The rows inside the region are what the shading walks: together with the
// outline they are exactly the pixels a fill from the usual start reaches.
TEST(RegionPixels, RowsInsideAreWhatTheFillReachesWithinTheOutline) {
  for (std::int64_t d = 10; d <= 200; ++d) {
    const RegionPixels region = RegionPixels::Around(kOrigin, d);
    Raster raster = OutlinedRegion(region);
    raster.BorderFill(kOrigin - 2, kOrigin - 1, kPen, kWhite);

    std::vector<std::uint8_t> in_rows(static_cast<std::size_t>(kWidth) * kHeight, 0);
    ForEachRowInside(region, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
      for (std::int64_t x = first; x <= last; ++x) {
        ASSERT_TRUE(raster.Contains(x, y)) << "D = " << d;
        const std::uint32_t colour = raster.Pixel(x, y);
        ASSERT_TRUE(colour == kWhite || colour == kPen)
            << "D = " << d << ": (" << x << ", " << y
            << ") lies in a row inside but was not filled";
        in_rows[static_cast<std::size_t>(y * kWidth + x)] = 1;
      }
    });
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (raster.Pixel(x, y) == kWhite) {
          ASSERT_EQ(in_rows[static_cast<std::size_t>(y * kWidth + x)], 1)
              << "D = " << d << ": the fill reached (" << x << ", " << y
              << ") outside the rows inside";
        }
      }
    }
  }
}

}  // namespace
