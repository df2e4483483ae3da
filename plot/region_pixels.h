#pragma once

// The pixels of the region of the plot: where its outline runs and which rows of
// pixels lie inside it. The plot draws and shades the region by these, and the
// tests check them, so all three agree by construction.
//
// The region of radius D pixels (D >= 1) around the plot origin (x to the right,
// y downwards): the quarter disc of radius D upper left, the quarter ring between
// the small radius H and D upper right, and the triangle between the axes and the
// line from (-D, 0) to (0, D) lower left (offsets from the origin). H is D / 2
// rounded half to even, as the plot's pixel arithmetic rounds it.

#include <algorithm>
#include <cstdint>

#include "raster/ellipse_rows.h"

// value / 2, a half going to the even neighbour.
std::int64_t HalfRoundedToEven(std::int64_t value);

struct RegionPixels {
  std::int64_t origin;        // the plot origin's pixel, the same on both axes
  std::int64_t radius;        // D, within the raster's coordinate limit
  std::int64_t small_radius;  // H

  // The region of the given radius, with its small radius worked out.
  static RegionPixels Around(std::int64_t origin, std::int64_t radius);
};

// A line from (x0, y0) towards (x1, y1), its end pixel left out, as lines are
// drawn.
struct OutlineLine {
  std::int64_t x0, y0, x1, y1;
};

// An arc of the ellipse inscribed in the rectangle with corners (x1, y1) and
// (x2, y2), both included, counter-clockwise on the screen from the ray towards
// (x3, y3) to the ray towards (x4, y4), as arcs are drawn.
struct OutlineArc {
  std::int64_t x1, y1, x2, y2, x3, y3, x4, y4;
};

// The region's outline, in the order the plot draws it: the triangle's slanted
// side, the upper half of the large circle, the vertical axis from the small
// circle down to the triangle's corner, the horizontal axis between the circles,
// and the small quarter circle. Drawn in one colour, they shut the region off
// for a 4-connected fill.
struct RegionOutline {
  OutlineLine slanted_side;
  OutlineArc large_half_circle;
  OutlineLine vertical_axis;
  OutlineLine horizontal_axis;
  OutlineArc small_quarter_circle;
};

RegionOutline OutlineOf(const RegionPixels& region);

// Calls line(piece) or arc(piece) for each piece of the outline, in its order.
template <typename Line, typename Arc>
void ForEachOutlinePiece(const RegionOutline& outline, Line line, Arc arc) {
  line(outline.slanted_side);
  arc(outline.large_half_circle);
  line(outline.vertical_axis);
  line(outline.horizontal_axis);
  arc(outline.small_quarter_circle);
}

// The half-widths of the two circles in a row of the upper half, up rows above
// the origin; small is -1 in the rows above the small circle. A circle's row
// half-width is CircleHalfWidth() of its radius, the rows the outline's arcs
// are drawn with, so the shading and the arcs agree by construction.
struct UpperRowWidths {
  std::int64_t large;
  std::int64_t small;
};

// The runs of a row of the upper half, from its half-widths: the pixels within
// the large circle, left of the vertical axis or outside the small circle (so the
// vertical axis between the circles belongs), two runs left to right.
template <typename Visit>
void VisitUpperRow(const RegionPixels& region, UpperRowWidths widths, Visit visit) {
  const std::int64_t o = region.origin;
  visit(o - widths.large, o - 1);
  visit(o + widths.small + 1, o + widths.large);
}

// Calls visit(first, last) for each run of columns first ... last (both included)
// of row y that lies inside the region's outline, by the same rules the outline
// is drawn with: in the upper half, as VisitUpperRow says; below, the triangle
// left of the vertical axis and above its slanted side (so the horizontal axis
// from the triangle's corner to the origin belongs), one run. A run may be empty
// (first > last); rows beyond the region have none.
template <typename Visit>
void ForEachRunInRow(const RegionPixels& region, std::int64_t y, Visit visit) {
  const std::int64_t o = region.origin;
  if (y < o) {
    const std::int64_t up = o - y;
    if (up > region.radius)
      return;
    VisitUpperRow(region,
                  {CircleHalfWidth(region.radius, up),
                   up <= region.small_radius ? CircleHalfWidth(region.small_radius, up) : -1},
                  visit);
    return;
  }
  const std::int64_t down = y - o;
  if (down < region.radius)
    visit(o - region.radius + down + 1, o - 1);
}

// Calls visit(y, first, last) for every run of ForEachRunInRow, row by row from
// the top: together they make up the pixels inside the region's outline.
template <typename Visit>
void ForEachRowInside(const RegionPixels& region, Visit visit) {
  for (std::int64_t y = region.origin - region.radius; y < region.origin + region.radius; ++y) {
    ForEachRunInRow(region, y,
                    [&](std::int64_t first, std::int64_t last) { visit(y, first, last); });
  }
}

// Whether any pixel of the half-open rectangle [left, right) x [top, bottom) lies
// in a row inside the region.
bool RowsInsideMeet(const RegionPixels& region, std::int64_t left, std::int64_t top,
                    std::int64_t right, std::int64_t bottom);
