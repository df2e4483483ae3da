#include "raster/arc_sector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "raster/raster.h"
#include "tests/raster/raster_pictures.h"

namespace {

using namespace raster_pictures;

// ---------------------------------------------------------------------------
// Sector

constexpr Direction kRight{1, 0};
constexpr Direction kUp{0, 1};
constexpr Direction kLeft{-1, 0};

// Each sector turns counter-clockwise from its first ray to its second, both
// rays included, and the zero direction lies in every one.
TEST(ArcSector, ContainsTheDirectionsTurnedThroughFromStartToEnd) {
  struct Case {
    std::string_view what;
    Direction start, end, v;
    bool contains;
  };
  const Case cases[] = {
      {"quarter, inside", kRight, kUp, {1, 1}, true},
      {"quarter, on the start ray", kRight, kUp, {5, 0}, true},
      {"quarter, on the end ray", kRight, kUp, {0, 3}, true},
      {"quarter, past the end", kRight, kUp, {-1, 1}, false},
      {"quarter, before the start", kRight, kUp, {1, -1}, false},
      {"quarter, the zero direction", kRight, kUp, {0, 0}, true},
      {"three quarters, in the gap", kUp, kRight, {1, 1}, false},
      {"three quarters, inside", kUp, kRight, {-1, 1}, true},
      {"three quarters, below", kUp, kRight, {1, -1}, true},
      {"three quarters, on the start ray", kUp, kRight, {0, 1}, true},
      {"half, above", kRight, kLeft, {0, 1}, true},
      {"half, below", kRight, kLeft, {0, -1}, false},
      {"half, on the end ray", kRight, kLeft, {-7, 0}, true},
      {"whole turn, anywhere", kRight, {2, 0}, {0, -1}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sector(c.start, c.end).Contains(c.v), c.contains) << c.what;
  }
}

TEST(ArcSector, KnowsWhenItKeepsToOneHalf) {
  struct Case {
    std::string_view what;
    Direction start, end;
    bool upper, lower;
  };
  const Case cases[] = {
      {"upper right quarter", kRight, kUp, true, false},
      {"upper half", kRight, kLeft, true, false},
      {"lower half", kLeft, kRight, false, true},
      {"lower left quarter", kLeft, {0, -1}, false, true},
      {"quarter across +x", {1, -1}, {1, 1}, false, false},
      {"three quarters", kUp, kRight, false, false},
      {"whole turn", kRight, kRight, false, false},
  };
  for (const Case& c : cases) {
    const Sector sector(c.start, c.end);
    EXPECT_EQ(sector.WithinUpperHalf(), c.upper) << c.what;
    EXPECT_EQ(sector.WithinLowerHalf(), c.lower) << c.what;
  }
}

// A run along a row lies wholly in, wholly out of, or across the sector's
// bounds, told from its two ends.
TEST(ArcSector, SharesOfARunAlongARow) {
  struct Case {
    std::string_view what;
    Direction start, end;
    std::int64_t first_x, last_x, y;
    Sector::Share share;
  };
  const Case cases[] = {
      {"quarter, run inside", kRight, kUp, 1, 3, 1, Sector::Share::kAll},
      {"quarter, run left of it", kRight, kUp, -3, -1, 1, Sector::Share::kNone},
      {"quarter, run across its end ray", kRight, kUp, -1, 1, 1, Sector::Share::kSome},
      {"quarter, run below it", kRight, kUp, -3, 3, -1, Sector::Share::kNone},
      {"three quarters, run in the gap", kUp, kRight, 1, 3, 1, Sector::Share::kNone},
      {"three quarters, run across the gap", kUp, kRight, -3, 3, 1, Sector::Share::kSome},
      {"half, run above", kRight, kLeft, -3, 3, 1, Sector::Share::kAll},
      {"half, run below", kRight, kLeft, -3, 3, -1, Sector::Share::kNone},
      {"whole turn", kRight, kRight, -3, 3, -1, Sector::Share::kAll},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sector(c.start, c.end).AlongRow({c.first_x, c.y}, {c.last_x, c.y}), c.share)
        << c.what;
  }
}

// Directions are doubled offsets from the centre with y turned upwards; a ray
// towards the centre itself points along +x.
TEST(ArcSector, RayDirectionsFromTheDoubledCentre) {
  const Direction towards = RayDirection(4, 6, 3, 1);
  EXPECT_EQ(towards.x, 2);
  EXPECT_EQ(towards.y, 4);
  const Direction at_centre = RayDirection(4, 6, 2, 3);
  EXPECT_EQ(at_centre.x, 1);
  EXPECT_EQ(at_centre.y, 0);
  const Direction of_pixel = DirectionFromCentre(4, 6, 2, 3);
  EXPECT_EQ(of_pixel.x, 0);
  EXPECT_EQ(of_pixel.y, 0);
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

}  // namespace
