/*
 * Draws shapes into one array of 32-bit pixels stored row after row. The shape methods first
 * refuse coordinates beyond the limit, so that their later sums and differences cannot overflow,
 * then break the shape into row runs or line steps and clip these to the image. The pixels are
 * written through the span fills, or directly where clipping has already proved the position
 * valid. Most operations overwrite pixels, while MaskRectangle combines them with its colours by a
 * bitwise AND. DrawEllipseInArea also reports the outline it drew as a mask.
 */
#include "raster/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "raster/arc_sector.h"
#include "raster/border_fill.h"
#include "raster/coordinate_arithmetic.h"
#include "raster/ellipse_rows.h"
#include "raster/line_walk.h"
#include "raster/pixel_span.h"

namespace {

// Both ends of the range are allowed. SetPixel and the two span fills do without this check,
// because they only compare their coordinates until these are known to lie on the image.
bool WithinLimit(std::int64_t value) {
  return value >= -Raster::kCoordinateLimit && value <= Raster::kCoordinateLimit;
}

template <typename... Values>
bool AllWithinLimit(Values... values) {
  return (WithinLimit(values) && ...);
}

}  // namespace

// The buffer is sized from the clamped members, not from the parameters, so a negative size gives
// an empty image. This needs width_ and height_ to be declared before pixels_ in the class, as
// members are initialised in declaration order.
Raster::Raster(int width, int height, std::uint32_t colour)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), colour) {}

// Gives the leftmost column of first ... last, both included, whose colour is neither a nor b,
// looking only at the part of the run on the image. In a row 5 5 7 9 with a = 5 and b = 7 the
// answer is 3. A run that is empty, off the image or made up of the two colours gives nullopt.
std::optional<std::int64_t> Raster::FindPixelOtherThan(std::int64_t y, std::int64_t first,
                                                       std::int64_t last, std::uint32_t a,
                                                       std::uint32_t b) const {
  if (y < 0 || y >= height_ || last < 0 || first >= width_)
    return std::nullopt;
  const std::uint32_t* const row = pixels_.data() + Index(0, y);
  const std::int64_t end = std::min<std::int64_t>(last, width_ - 1);
  for (std::int64_t x = std::max<std::int64_t>(first, 0); x <= end; ++x) {
    if (row[x] != a && row[x] != b)
      return x;
  }
  return std::nullopt;
}

void Raster::Fill(std::uint32_t colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Raster::SetPixel(std::int64_t x, std::int64_t y, std::uint32_t colour) {
  if (!Contains(x, y)) {
    return;
  }
  SetPixelUnchecked(x, y, colour);
}

// Fills first ... last, both included. An empty run is allowed and paints nothing, which the
// ellipse code relies on when a row has no outline left on one side of the image.
void Raster::FillRowSpan(std::int64_t y, std::int64_t first, std::int64_t last,
                         std::uint32_t colour) {
  if (y < 0 || y >= height_) {
    return;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, width_ - 1);
  // Tested before the iterator is formed: a run wholly right of the image still has first beyond
  // the row here, and on the last row that would point past the buffer.
  if (first <= last)
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(first, y)), last - first + 1,
                colour);
}

void Raster::FillColumnSpan(std::int64_t x, std::int64_t first, std::int64_t last,
                            std::uint32_t colour) {
  if (x < 0 || x >= width_) {
    return;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, height_ - 1);
  if (first > last)
    return;
  // Formed only once the run is known not to be empty. Adding width_ then moves it down one row in
  // the same column.
  std::uint32_t* pixel = pixels_.data() + Index(x, first);
  for (std::int64_t y = first; y <= last; ++y, pixel += width_) {
    *pixel = colour;
  }
}

// Right and bottom are excluded, and the corners are not put in order: a rectangle given the wrong
// way round draws nothing, unlike in DrawEllipseInArea.
void Raster::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                      std::uint32_t colour) {
  if (!AllWithinLimit(left, top, right, bottom) || right <= left || bottom <= top) {
    return;
  }
  const std::int64_t first_row = std::max<std::int64_t>(top, 0);
  const std::int64_t end_row = std::min<std::int64_t>(bottom, height_);
  for (std::int64_t y = first_row; y < end_row; ++y) {
    FillRowSpan(y, left, right - 1, colour);
  }
}

// The start pixel is drawn and the end pixel is not, whichever way the line runs: from x = 5 to x
// = 2 it covers columns 3 to 5. Lines joined end to start therefore do not depend on the end being
// painted twice.
void Raster::DrawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                      std::uint32_t colour) {
  if (!AllWithinLimit(x0, y0, x1, y1) || (x0 == x1 && y0 == y1)) {
    return;
  }
  // Axis-parallel lines are one clipped span without the end pixel.
  if (y0 == y1) {
    if (x1 > x0) {
      FillRowSpan(y0, x0, x1 - 1, colour);
    } else {
      FillRowSpan(y0, x1 + 1, x0, colour);
    }
    return;
  }
  if (x0 == x1) {
    if (y1 > y0) {
      FillColumnSpan(x0, y0, y1 - 1, colour);
    } else {
      FillColumnSpan(x0, y1 + 1, y0, colour);
    }
    return;
  }
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  // WalkLine needs the longer distance as its major axis, or its minor coordinate could have to
  // move more than one pixel per step. An exact diagonal counts as x-major. The early returns
  // above ensure that the major distance is not zero.
  if (Distance(0, dx) >= Distance(0, dy)) {
    WalkLine(x0, y0, dx, dy, width_, height_,
             [&](std::int64_t x, std::int64_t y) { SetPixelUnchecked(x, y, colour); });
  } else {
    // The axes are swapped here, so the callback receives y first. WalkLine reports only positions
    // within both extents, which is what makes the unchecked write valid.
    WalkLine(y0, x0, dy, dx, height_, width_,
             [&](std::int64_t y, std::int64_t x) { SetPixelUnchecked(x, y, colour); });
  }
}

template <typename Rows>
void Raster::DrawEllipseRows(const Rows& ellipse, std::uint32_t pen, std::uint32_t brush) {
  ForEachEllipseRow(ellipse, 0, height_ - 1, [&](std::int64_t y, Span inside, Span interior) {
    // An empty interior has no usable ends. For inside 3 ... 6 next to an empty row, the
    // intersection is {4, 0}, and the split below would paint from column 1, outside the ellipse.
    // The whole run is outline instead.
    if (interior.empty()) {
      FillRowSpan(y, inside.first, inside.last, pen);
      return;
    }
    FillRowSpan(y, inside.first, interior.first - 1, pen);
    FillRowSpan(y, interior.first, interior.last, brush);
    FillRowSpan(y, interior.last + 1, inside.last, pen);
  });
}

// The corner pixels are part of the ellipse, so equal x coordinates are valid and give a column
// one pixel wide, all in the pen colour.
void Raster::DrawEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                         std::uint32_t pen, std::uint32_t brush) {
  if (!AllWithinLimit(x1, y1, x2, y2)) {
    return;
  }
  DrawEllipseRows(EllipseRows(x1, y1, x2, y2), pen, brush);
}

PixelMask Raster::DrawEllipseInArea(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                    std::int64_t y2, std::uint32_t pen, std::uint32_t brush) {
  // Besides skipping empty areas, this keeps height from being zero in the division below.
  if (!AllWithinLimit(x1, y1, x2, y2) || x1 == x2 || y1 == y2) {
    return {};
  }
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t right = std::max(x1, x2);
  const std::int64_t bottom = std::max(y1, y2);
  const EllipseRows ellipse = EllipseRows::InArea(left, top, right, bottom);
  DrawEllipseRows(ellipse, pen, brush);

  // The same rows again, unclipped, for the outline the caller is told of.
  const std::int64_t width = right - left;
  const std::int64_t height = bottom - top;
  // Dividing avoids forming width * height. If the limit were 100, a height of 7 would allow
  // widths up to 14. The ellipse has already been drawn by now, so an oversized one loses only its
  // mask.
  if (width > kMaxOutlineMaskPixels / height) {
    return {};
  }
  PixelMask outline =
      PixelMask::Clear(left, top, static_cast<int>(width), static_cast<int>(height));
  // Turns image coordinates into mask coordinates. Nothing is clipped, as the mask covers the
  // whole area even where that lies off the image.
  const auto mark = [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    for (std::int64_t x = first; x <= last; ++x) {
      outline.Set(static_cast<int>(x - left), static_cast<int>(y - top));
    }
  };
  // Interior pixels stay clear in the mask, which lets WalledOffBy recognise them as enclosed by
  // the outline.
  ForEachEllipseRow(ellipse, top, bottom - 1, [&](std::int64_t y, Span inside, Span interior) {
    if (interior.empty()) {
      mark(y, inside.first, inside.last);
      return;
    }
    mark(y, inside.first, interior.first - 1);
    mark(y, interior.last + 1, inside.last);
  });
  return outline;
}

void Raster::DrawArc(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::int64_t x3, std::int64_t y3, std::int64_t x4, std::int64_t y4,
                     std::uint32_t pen) {
  if (!AllWithinLimit(x1, y1, x2, y2, x3, y3, x4, y4)) {
    return;
  }
  const EllipseRows ellipse(x1, y1, x2, y2);
  const Sector sector(RayDirection(ellipse.sum_x(), ellipse.sum_y(), x3, y3),
                      RayDirection(ellipse.sum_x(), ellipse.sum_y(), x4, y4));
  // Draws the part of one outline piece that lies in the sector. Columns are clipped here and rows
  // by the range given to ForEachEllipseRow, so the unchecked write below stays on the image.
  const auto draw_piece = [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    const std::int64_t from = std::max<std::int64_t>(first, 0);
    const std::int64_t to = std::min<std::int64_t>(last, width_ - 1);
    if (from > to) {
      return;
    }
    // Zero on the row through the centre. Pixels on its two sides lie in opposite directions
    // there, so that row skips the shortcut and is tested pixel by pixel.
    const std::int64_t doubled_y = 2 * y - ellipse.sum_y();
    const auto direction = [&](std::int64_t x) {
      return DirectionFromCentre(ellipse.sum_x(), ellipse.sum_y(), x, y);
    };
    // Most pieces lie wholly in or out of the sector; only the few where a ray
    // crosses them are looked at pixel by pixel.
    if (doubled_y != 0) {
      switch (sector.AlongRow(direction(from), direction(to))) {
        case Sector::Share::kNone:
          return;
        case Sector::Share::kAll:
          FillRowSpan(y, from, to, pen);
          return;
        case Sector::Share::kSome:
          break;
      }
    }
    for (std::int64_t x = from; x <= to; ++x) {
      if (sector.Contains(direction(x))) {
        SetPixelUnchecked(x, y, pen);
      }
    }
  };
  // An arc within one half of the ellipse has no pixel in the rows of the other
  // half, apart from the centre's, so those rows are not even looked at.
  std::int64_t first_row = 0;
  std::int64_t last_row = height_ - 1;
  // Rounding keeps the centre's row for both halves when there is one: a sum of 8 gives row 4
  // either way, while a sum of 7 ends the upper half at row 3 and starts the lower at row 4.
  if (sector.WithinUpperHalf()) {
    last_row = std::min(last_row, FloorHalf(ellipse.sum_y()));
  } else if (sector.WithinLowerHalf()) {
    first_row = std::max(first_row, CeilHalf(ellipse.sum_y()));
  }
  ForEachEllipseRow(ellipse, first_row, last_row, [&](std::int64_t y, Span inside, Span interior) {
    if (interior.empty()) {
      draw_piece(y, inside.first, inside.last);
      return;
    }
    draw_piece(y, inside.first, interior.first - 1);
    draw_piece(y, interior.last + 1, inside.last);
  });
}

// The leading :: picks the free function, since the plain name would find this method. Passing
// fill_ lets repeated fills reuse its storage.
void Raster::BorderFill(std::int64_t x, std::int64_t y, std::uint32_t border, std::uint32_t brush) {
  ::BorderFill(fill_, pixels_.data(), width_, height_, x, y, border, brush);
}

// Combines pixels with the colours by AND: the inside with brush, the outline's dashes with pen.
// Gaps between dashes keep their pixels. Corners may come in any order, and the larger coordinates
// are excluded, so x from 0 to 10 has its edges in columns 0 and 9 and its inside in 1 to 8.
void Raster::MaskRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                           std::uint32_t pen, std::uint32_t brush, DashPattern dash) {
  if (!AllWithinLimit(x1, y1, x2, y2) || x1 == x2 || y1 == y2) {
    return;
  }
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t right = std::max(x1, x2);
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t bottom = std::max(y1, y2);

  // The inside, clipped.
  const std::int64_t first_column = std::max<std::int64_t>(left + 1, 0);
  const std::int64_t last_column = std::min<std::int64_t>(right - 2, width_ - 1);
  const std::int64_t first_row = std::max<std::int64_t>(top + 1, 0);
  const std::int64_t last_row = std::min<std::int64_t>(bottom - 2, height_ - 1);
  if (first_column <= last_column) {
    // Row by row through a pointer, which the compiler turns into vector code:
    // the inside is most of the client image.
    const std::int64_t count = last_column - first_column + 1;
    for (std::int64_t y = first_row; y <= last_row; ++y) {
      std::uint32_t* row = &pixels_[Index(first_column, y)];
      for (std::int64_t i = 0; i < count; ++i)
        row[i] &= brush;
    }
  }

  // Negative lengths count as zero. The return for on == 0 also guarantees a period of at least 1
  // for the remainder in mask_at, and off == 0 gives a solid outline.
  const std::int64_t on = std::max(dash.on, 0);
  const std::int64_t period = on + std::max(dash.off, 0);
  if (on == 0) {
    return;
  }
  // The outline can be 2^43 pixels around, so only the clipped part of each
  // edge is walked.
  const std::int64_t w = right - left;
  const std::int64_t h = bottom - top;
  // Position counts outline pixels clockwise from the top-left corner. With on = 3 and off = 2,
  // positions 0 to 2 are masked, 3 and 4 are skipped, and 5 is masked again.
  const auto mask_at = [&](std::int64_t x, std::int64_t y, std::int64_t position) {
    if (position % period < on) {
      pixels_[Index(x, y)] &= pen;
    }
  };
  const auto columns = [&](std::int64_t first, std::int64_t last) {
    return Span{std::max<std::int64_t>(first, 0), std::min<std::int64_t>(last, width_ - 1)};
  };
  const auto rows = [&](std::int64_t first, std::int64_t last) {
    return Span{std::max<std::int64_t>(first, 0), std::min<std::int64_t>(last, height_ - 1)};
  };

  // Top edge, left to right: positions 0 ... w - 1.
  if (top >= 0 && top < height_) {
    const Span span = columns(left, right - 1);
    for (std::int64_t x = span.first; x <= span.last; ++x) {
      // The position comes from the coordinate, not from a counter, so clipping does not shift the
      // dashes: with left = -4, column 0 has position 4.
      mask_at(x, top, x - left);
    }
  }
  // Right edge below the corner, downwards: positions w ... w + h - 2.
  if (right - 1 >= 0 && right - 1 < width_) {
    const Span span = rows(top + 1, bottom - 1);
    for (std::int64_t y = span.first; y <= span.last; ++y) {
      // With w = 10 and h = 5 this edge takes positions 10 to 13, the bottom edge 14 to 22 and the
      // left edge 23 to 25. Each of the 26 outline pixels thus has one position, and corners are
      // not counted twice.
      mask_at(right - 1, y, w + (y - top - 1));
    }
  }
  // Bottom edge, when it is not the top edge, right to left from the column
  // before the corner: positions w + h - 1 ... 2w + h - 3.
  if (h > 1 && bottom - 1 >= 0 && bottom - 1 < height_) {
    const Span span = columns(left, right - 2);
    for (std::int64_t x = span.first; x <= span.last; ++x) {
      mask_at(x, bottom - 1, w + h - 1 + (right - 2 - x));
    }
  }
  // Left edge, when it is not the right edge, upwards between the corners:
  // positions 2w + h - 2 ... 2w + 2h - 5.
  if (w > 1 && left >= 0 && left < width_) {
    const Span span = rows(top + 1, bottom - 2);
    for (std::int64_t y = span.first; y <= span.last; ++y) {
      mask_at(left, y, 2 * w + h - 2 + (bottom - 2 - y));
    }
  }
}

// Paints colour where the mask byte is nonzero and leaves other pixels alone. The mask must hold
// mask_width * mask_height bytes, row after row.
void Raster::DrawMask(std::int64_t x, std::int64_t y, int mask_width, int mask_height,
                      const std::uint8_t* mask, std::uint32_t colour) {
  if (!AllWithinLimit(x, y) || mask == nullptr || mask_width <= 0 || mask_height <= 0) {
    return;
  }
  // The loops run over mask coordinates, limited to those that land on the image: with x = -3 the
  // first mask column used is 3, which falls on image column 0.
  const std::int64_t first_column = std::max<std::int64_t>(0, -x);
  const std::int64_t end_column = std::min<std::int64_t>(mask_width, width_ - x);
  const std::int64_t first_row = std::max<std::int64_t>(0, -y);
  const std::int64_t end_row = std::min<std::int64_t>(mask_height, height_ - y);
  for (std::int64_t j = first_row; j < end_row; ++j) {
    // The stride is the full mask width, even when columns are clipped away.
    const std::uint8_t* row = mask + j * mask_width;
    for (std::int64_t i = first_column; i < end_column; ++i) {
      if (row[i] != 0) {
        SetPixelUnchecked(x + i, y + j, colour);
      }
    }
  }
}
