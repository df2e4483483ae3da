#pragma once

// Which pixels of each row lie inside an ellipse, worked out exactly, row by row.
// Accepts the ellipse as a rectangle within +-Raster::kCoordinateLimit, either by
// the pixels its edge runs through or by the pixel area it is inscribed in;
// returns for each row the run of inside pixels, and visits the rows with the
// part of each run that is not outline. Also gives the half-width of a circle's
// row, the one primitive every circle's rows come from. Within the limit the
// axes are at most 2^20, and every square and product stays within 64 bits.

#include <algorithm>
#include <cstdint>

#include "raster/pixel_span.h"

// The largest k >= 0 with k * k <= radius^2 - offset^2, for
// 0 <= offset <= radius < 2^31: the half-width of the row of pixels at that
// offset from a circle's centre, the circle through the centres of the pixels
// radius away from its own. Exact for every such radius.
std::int64_t CircleHalfWidth(std::int64_t radius, std::int64_t offset);

// The inside set of an inscribed ellipse, one row at a time. All the
// arithmetic is done in doubled coordinates so that a centre between pixels
// stays an integer.
class EllipseRows {
 public:
  // The ellipse through the centres of the rectangle's edge pixels: corners
  // (x1, y1) and (x2, y2), in any order, both included.
  EllipseRows(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

  // The ellipse inscribed in the pixel area [left, right) x [top, bottom), its
  // edges on the area's outer edges, as filled shapes are drawn. In doubled
  // coordinates the pixel centres then lie at odd or even offsets from the
  // centre according to the area's size, and the axes are the full width and
  // height. The area must not be empty.
  static EllipseRows InArea(std::int64_t left, std::int64_t top, std::int64_t right,
                            std::int64_t bottom);

  // The first and last rows that can have inside pixels.
  std::int64_t top() const { return top_; }
  std::int64_t bottom() const { return bottom_; }
  // The centre in doubled coordinates: the sums of the corners' coordinates.
  std::int64_t sum_x() const { return sum_x_; }
  std::int64_t sum_y() const { return sum_y_; }

  // The inside pixels of row y, which for a convex shape are one run; empty for
  // rows outside the ellipse.
  Span Inside(std::int64_t y) const;

 private:
  EllipseRows(std::int64_t sum_x, std::int64_t sum_y, std::int64_t a, std::int64_t b,
              std::int64_t top, std::int64_t bottom)
      : sum_x_(sum_x), sum_y_(sum_y), a_(a), b_(b), top_(top), bottom_(bottom) {}

  // The largest X >= 0 with X^2 B^2 <= A^2 (B^2 - Y^2), for |Y| <= B.
  std::int64_t MaxDoubledX(std::int64_t doubled_y) const;

  std::int64_t sum_x_;
  std::int64_t sum_y_;
  std::int64_t a_;
  std::int64_t b_;
  std::int64_t top_;
  std::int64_t bottom_;
};

// Calls visit(y, inside, interior) for every row y of first_row ... last_row
// with inside pixels, where interior is the part of the run whose four
// neighbours are all inside: the pixels that are not outline. Since each row's
// inside set is one run, that part is the run shrunk by one at both ends and cut
// down to the runs above and below.
template <typename Visit>
void ForEachEllipseRow(const EllipseRows& ellipse, std::int64_t first_row, std::int64_t last_row,
                       Visit visit) {
  first_row = std::max(first_row, ellipse.top());
  last_row = std::min(last_row, ellipse.bottom());
  if (first_row > last_row) {
    return;
  }
  Span above = ellipse.Inside(first_row - 1);
  Span current = ellipse.Inside(first_row);
  for (std::int64_t y = first_row; y <= last_row; ++y) {
    const Span below = ellipse.Inside(y + 1);
    if (!current.empty()) {
      const Span shrunk{current.first + 1, current.last - 1};
      visit(y, current, Intersect(Intersect(shrunk, above), below));
    }
    above = current;
    current = below;
  }
}
