#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

bool withinLimit(std::int64_t value) {
  return value >= -Raster::kCoordinateLimit && value <= Raster::kCoordinateLimit;
}

template <typename... Values>
bool allWithinLimit(Values... values) {
  return (withinLimit(values) && ...);
}

// Differences of coordinates within the limit stay below 2^61, so the
// absolute value never overflows.
std::int64_t distance(std::int64_t from, std::int64_t to) {
  return to >= from ? to - from : from - to;
}

// A run of columns first ... last, both included; empty when first > last.
struct Span {
  std::int64_t first;
  std::int64_t last;

  bool empty() const { return first > last; }
};

constexpr Span kEmptySpan{1, 0};

Span intersect(Span a, Span b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The largest r with r * r <= n, digit by digit, so no rounding can creep in.
std::uint64_t isqrt(UInt128 n) {
  UInt128 root = 0;
  UInt128 bit = UInt128{1} << 126;
  while (bit > n) {
    bit >>= 2;
  }
  while (bit != 0) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<std::uint64_t>(root);
}

// Visits, for every step i of a line whose major coordinate lands inside
// [0, majorSize), the pixel (major, minor) of that step. A line that starts or
// ends far away thus costs no more than one that fits the image, because the
// minor coordinate of a step is computed outright instead of being carried from
// the start. The offset along the minor axis is i * rise / steps rounded to the
// nearest integer, ties away from the start; with |deltas| below 2^62 the
// doubled products stay below 2^125.
template <typename Plot>
void walkLine(std::int64_t majorStart, std::int64_t minorStart, std::int64_t majorDelta,
              std::int64_t minorDelta, std::int64_t majorSize, std::int64_t minorSize, Plot plot) {
  const std::int64_t steps = distance(0, majorDelta);
  const std::int64_t rise = distance(0, minorDelta);
  const std::int64_t majorSign = majorDelta > 0 ? 1 : -1;
  const std::int64_t minorSign = minorDelta > 0 ? 1 : -1;

  std::int64_t firstStep = 0;
  std::int64_t endStep = steps;
  if (majorSign > 0) {
    firstStep = std::max(firstStep, -majorStart);
    endStep = std::min(endStep, majorSize - majorStart);
  } else {
    firstStep = std::max(firstStep, majorStart - majorSize + 1);
    endStep = std::min(endStep, majorStart + 1);
  }

  const Int128 denominator = Int128{2} * steps;
  for (std::int64_t i = firstStep; i < endStep; ++i) {
    const Int128 numerator = Int128{2} * i * rise + steps;
    const auto offset = static_cast<std::int64_t>(numerator / denominator);
    const std::int64_t minor = minorStart + minorSign * offset;
    if (minor >= 0 && minor < minorSize) {
      plot(majorStart + majorSign * i, minor);
    }
  }
}

// The inside set of an inscribed ellipse, one row at a time. All the
// arithmetic is done in doubled coordinates so that a centre between pixels
// stays an integer.
class EllipseRows {
 public:
  // The ellipse through the centres of the rectangle's edge pixels: corners
  // (x1, y1) and (x2, y2), in any order, both included.
  EllipseRows(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
      : EllipseRows(x1 + x2, y1 + y2, distance(x1, x2), distance(y1, y2), std::min(y1, y2),
                    std::max(y1, y2)) {}

  // The ellipse inscribed in the pixel area [left, right) x [top, bottom), its
  // edges on the area's outer edges, as filled shapes are drawn. In doubled
  // coordinates the pixel centres then lie at odd or even offsets from the
  // centre according to the area's size, and the axes are the full width and
  // height. The area must not be empty.
  static EllipseRows InArea(std::int64_t left, std::int64_t top, std::int64_t right,
                            std::int64_t bottom) {
    return EllipseRows(left + right - 1, top + bottom - 1, right - left, bottom - top, top,
                       bottom - 1);
  }

  std::int64_t top() const { return top_; }
  std::int64_t bottom() const { return bottom_; }
  std::int64_t sumX() const { return sumX_; }
  std::int64_t sumY() const { return sumY_; }

  // The inside pixels of row y, which for a convex shape are one run.
  Span inside(std::int64_t y) const {
    if (y < top_ || y > bottom_) {
      return kEmptySpan;
    }
    const std::int64_t doubledY = 2 * y - sumY_;
    std::int64_t halfWidth = maxDoubledX(doubledY);
    // X = 2x - sumX always has the parity of sumX; the widest X of that parity
    // is the one that names a pixel.
    if ((halfWidth - sumX_) % 2 != 0) {
      --halfWidth;
    }
    if (halfWidth < 0) {
      return kEmptySpan;
    }
    return {(sumX_ - halfWidth) / 2, (sumX_ + halfWidth) / 2};
  }

 private:
  EllipseRows(std::int64_t sumX, std::int64_t sumY, std::int64_t a, std::int64_t b,
              std::int64_t top, std::int64_t bottom)
      : sumX_(sumX), sumY_(sumY), a_(a), b_(b), top_(top), bottom_(bottom) {}

  // The largest X >= 0 with X^2 B^2 <= A^2 (B^2 - Y^2), for |Y| <= B.
  std::int64_t maxDoubledX(std::int64_t doubledY) const {
    if (b_ == 0) {
      return a_;
    }
    // B^2 - Y^2 factored so that neither factor can be negative or overflow.
    const std::int64_t below = b_ - doubledY;
    const std::int64_t above = b_ + doubledY;
    constexpr std::int64_t kExactLimit = std::int64_t{1} << 31;
    if (a_ < kExactLimit && b_ < kExactLimit) {
      // A^2 < 2^62 and (B - Y)(B + Y) <= B^2 < 2^62, so the product fits.
      const UInt128 bound = UInt128(a_) * UInt128(a_) * UInt128(below) * UInt128(above);
      const UInt128 squaredB = UInt128(b_) * UInt128(b_);
      return static_cast<std::int64_t>(isqrt(bound / squaredB));
    }
    // Beyond 2^31 the exact bound would need 256 bits; a long double keeps 64
    // bits of mantissa, and clamping to [0, A] keeps the conversion defined.
    const long double width =
        static_cast<long double>(a_) *
        std::sqrt(static_cast<long double>(below) * static_cast<long double>(above)) /
        static_cast<long double>(b_);
    const long double clamped = std::clamp(std::floor(width), 0.0L, static_cast<long double>(a_));
    return static_cast<std::int64_t>(clamped);
  }

  std::int64_t sumX_;
  std::int64_t sumY_;
  std::int64_t a_;
  std::int64_t b_;
  std::int64_t top_;
  std::int64_t bottom_;
};

// Calls visit(y, inside, interior) for every image row y with inside pixels,
// where interior is the part of the run whose four neighbours are all inside.
// Since each row's inside set is one run, that part is the run shrunk by one at
// both ends and cut down to the runs above and below.
template <typename Visit>
void forEachEllipseRow(const EllipseRows& ellipse, std::int64_t imageHeight, Visit visit) {
  const std::int64_t firstRow = std::max<std::int64_t>(ellipse.top(), 0);
  const std::int64_t lastRow = std::min<std::int64_t>(ellipse.bottom(), imageHeight - 1);
  if (firstRow > lastRow) {
    return;
  }
  Span above = ellipse.inside(firstRow - 1);
  Span current = ellipse.inside(firstRow);
  for (std::int64_t y = firstRow; y <= lastRow; ++y) {
    const Span below = ellipse.inside(y + 1);
    if (!current.empty()) {
      const Span shrunk{current.first + 1, current.last - 1};
      visit(y, current, intersect(intersect(shrunk, above), below));
    }
    above = current;
    current = below;
  }
}

// A direction in doubled coordinates turned the mathematical way up (y
// upwards), so that counter-clockwise on the screen is counter-clockwise here.
// Components stay below 2^63 in magnitude, so cross and dot products fit.
struct Direction {
  std::int64_t x;
  std::int64_t y;
};

Int128 cross(Direction a, Direction b) {
  return Int128{a.x} * b.y - Int128{a.y} * b.x;
}

Int128 dot(Direction a, Direction b) {
  return Int128{a.x} * b.x + Int128{a.y} * b.y;
}

// The closed sector swept counter-clockwise from one ray to another.
class Sector {
 public:
  Sector(Direction start, Direction end) : start_(start), end_(end) {
    const Int128 turn = cross(start, end);
    if (turn > 0) {
      kind_ = Kind::kNarrow;
    } else if (turn < 0) {
      kind_ = Kind::kWide;
    } else if (dot(start, end) > 0) {
      kind_ = Kind::kWhole;
    } else {
      kind_ = Kind::kHalf;
    }
  }

  // Whether the direction lies in the sector; the zero direction lies on
  // every ray, so it always does.
  bool contains(Direction v) const {
    if (v.x == 0 && v.y == 0) {
      return true;
    }
    switch (kind_) {
      case Kind::kWhole:
        return true;
      case Kind::kHalf:
        return cross(start_, v) >= 0;
      case Kind::kNarrow:
        return cross(start_, v) >= 0 && cross(v, end_) >= 0;
      case Kind::kWide:
        // The complement is the open sector from end to start, which is narrow.
        return !(cross(end_, v) > 0 && cross(v, start_) > 0);
    }
    return false;
  }

 private:
  // kNarrow: under half a turn; kWide: over half a turn; kHalf: exactly half
  // a turn; kWhole: both rays point the same way.
  enum class Kind { kNarrow, kWide, kHalf, kWhole };

  Direction start_;
  Direction end_;
  Kind kind_;
};

// The direction from the ellipse's centre towards (x, y), or +x when the point
// is the centre itself.
Direction rayDirection(const EllipseRows& ellipse, std::int64_t x, std::int64_t y) {
  const Direction direction{2 * x - ellipse.sumX(), -(2 * y - ellipse.sumY())};
  if (direction.x == 0 && direction.y == 0) {
    return {1, 0};
  }
  return direction;
}

}  // namespace

Raster::Raster(int width, int height, std::uint32_t colour)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), colour) {}

void Raster::fill(std::uint32_t colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Raster::setPixel(std::int64_t x, std::int64_t y, std::uint32_t colour) {
  if (!contains(x, y)) {
    return;
  }
  setPixelUnchecked(x, y, colour);
}

void Raster::fillRowSpan(std::int64_t y, std::int64_t first, std::int64_t last,
                         std::uint32_t colour) {
  if (y < 0 || y >= height_) {
    return;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, width_ - 1);
  for (std::int64_t x = first; x <= last; ++x) {
    setPixelUnchecked(x, y, colour);
  }
}

void Raster::fillColumnSpan(std::int64_t x, std::int64_t first, std::int64_t last,
                            std::uint32_t colour) {
  if (x < 0 || x >= width_) {
    return;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, height_ - 1);
  for (std::int64_t y = first; y <= last; ++y) {
    setPixelUnchecked(x, y, colour);
  }
}

void Raster::fillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                      std::uint32_t colour) {
  if (!allWithinLimit(left, top, right, bottom) || right <= left || bottom <= top) {
    return;
  }
  const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
  const std::int64_t endRow = std::min<std::int64_t>(bottom, height_);
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    fillRowSpan(y, left, right - 1, colour);
  }
}

void Raster::drawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                      std::uint32_t colour) {
  if (!allWithinLimit(x0, y0, x1, y1) || (x0 == x1 && y0 == y1)) {
    return;
  }
  // Axis-parallel lines are one clipped span without the end pixel.
  if (y0 == y1) {
    if (x1 > x0) {
      fillRowSpan(y0, x0, x1 - 1, colour);
    } else {
      fillRowSpan(y0, x1 + 1, x0, colour);
    }
    return;
  }
  if (x0 == x1) {
    if (y1 > y0) {
      fillColumnSpan(x0, y0, y1 - 1, colour);
    } else {
      fillColumnSpan(x0, y1 + 1, y0, colour);
    }
    return;
  }
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  if (distance(0, dx) >= distance(0, dy)) {
    walkLine(x0, y0, dx, dy, width_, height_,
             [&](std::int64_t x, std::int64_t y) { setPixelUnchecked(x, y, colour); });
  } else {
    walkLine(y0, x0, dy, dx, height_, width_,
             [&](std::int64_t y, std::int64_t x) { setPixelUnchecked(x, y, colour); });
  }
}

template <typename Rows>
void Raster::drawEllipseRows(const Rows& ellipse, std::uint32_t pen, std::uint32_t brush) {
  forEachEllipseRow(ellipse, height_, [&](std::int64_t y, Span inside, Span interior) {
    if (interior.empty()) {
      fillRowSpan(y, inside.first, inside.last, pen);
      return;
    }
    fillRowSpan(y, inside.first, interior.first - 1, pen);
    fillRowSpan(y, interior.first, interior.last, brush);
    fillRowSpan(y, interior.last + 1, inside.last, pen);
  });
}

void Raster::drawEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                         std::uint32_t pen, std::uint32_t brush) {
  if (!allWithinLimit(x1, y1, x2, y2)) {
    return;
  }
  drawEllipseRows(EllipseRows(x1, y1, x2, y2), pen, brush);
}

void Raster::drawEllipseInArea(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                               std::uint32_t pen, std::uint32_t brush) {
  if (!allWithinLimit(x1, y1, x2, y2) || x1 == x2 || y1 == y2) {
    return;
  }
  drawEllipseRows(
      EllipseRows::InArea(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)),
      pen, brush);
}

void Raster::drawArc(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::int64_t x3, std::int64_t y3, std::int64_t x4, std::int64_t y4,
                     std::uint32_t pen) {
  if (!allWithinLimit(x1, y1, x2, y2, x3, y3, x4, y4)) {
    return;
  }
  const EllipseRows ellipse(x1, y1, x2, y2);
  const Sector sector(rayDirection(ellipse, x3, y3), rayDirection(ellipse, x4, y4));
  const auto drawPiece = [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    const std::int64_t from = std::max<std::int64_t>(first, 0);
    const std::int64_t to = std::min<std::int64_t>(last, width_ - 1);
    const std::int64_t doubledY = 2 * y - ellipse.sumY();
    for (std::int64_t x = from; x <= to; ++x) {
      if (sector.contains({2 * x - ellipse.sumX(), -doubledY})) {
        setPixelUnchecked(x, y, pen);
      }
    }
  };
  forEachEllipseRow(ellipse, height_, [&](std::int64_t y, Span inside, Span interior) {
    if (interior.empty()) {
      drawPiece(y, inside.first, inside.last);
      return;
    }
    drawPiece(y, inside.first, interior.first - 1);
    drawPiece(y, interior.last + 1, inside.last);
  });
}

void Raster::borderFill(std::int64_t x, std::int64_t y, std::uint32_t border, std::uint32_t brush) {
  if (!contains(x, y) || pixels_[index(x, y)] == border) {
    return;
  }
  // Painted pixels are remembered apart from their colour, so a brush equal to
  // the border or to any other colour can never make the fill come back.
  std::vector<std::uint8_t> visited(pixels_.size(), 0);
  const auto open = [&](std::int64_t px, std::int64_t py) {
    const std::size_t at = index(px, py);
    return visited[at] == 0 && pixels_[at] != border;
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [seedX, seedY] = seeds.back();
    seeds.pop_back();
    if (!open(seedX, seedY)) {
      continue;
    }
    std::int64_t left = seedX;
    while (left > 0 && open(left - 1, seedY)) {
      --left;
    }
    std::int64_t right = seedX;
    while (right + 1 < width_ && open(right + 1, seedY)) {
      ++right;
    }
    for (std::int64_t px = left; px <= right; ++px) {
      visited[index(px, seedY)] = 1;
      setPixelUnchecked(px, seedY, brush);
    }
    // One seed per run of open pixels above and below the span.
    for (const std::int64_t row : {seedY - 1, seedY + 1}) {
      if (row < 0 || row >= height_) {
        continue;
      }
      bool inRun = false;
      for (std::int64_t px = left; px <= right; ++px) {
        const bool isOpen = open(px, row);
        if (isOpen && !inRun) {
          seeds.emplace_back(px, row);
        }
        inRun = isOpen;
      }
    }
  }
}

void Raster::maskRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                           std::uint32_t pen, std::uint32_t brush, DashPattern dash) {
  if (!allWithinLimit(x1, y1, x2, y2) || x1 == x2 || y1 == y2) {
    return;
  }
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t right = std::max(x1, x2);
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t bottom = std::max(y1, y2);

  // The inside, clipped.
  const std::int64_t firstColumn = std::max<std::int64_t>(left + 1, 0);
  const std::int64_t lastColumn = std::min<std::int64_t>(right - 2, width_ - 1);
  const std::int64_t firstRow = std::max<std::int64_t>(top + 1, 0);
  const std::int64_t lastRow = std::min<std::int64_t>(bottom - 2, height_ - 1);
  for (std::int64_t y = firstRow; y <= lastRow; ++y) {
    for (std::int64_t x = firstColumn; x <= lastColumn; ++x) {
      pixels_[index(x, y)] &= brush;
    }
  }

  const std::int64_t on = std::max(dash.on, 0);
  const std::int64_t period = on + std::max(dash.off, 0);
  if (on == 0) {
    return;
  }
  // The outline can be 2^63 pixels around, so positions along it are 128-bit
  // and only the clipped part of each edge is walked.
  const std::int64_t w = right - left;
  const std::int64_t h = bottom - top;
  const auto maskAt = [&](std::int64_t x, std::int64_t y, Int128 position) {
    if (position % period < on) {
      pixels_[index(x, y)] &= pen;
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
      maskAt(x, top, Int128{x} - left);
    }
  }
  // Right edge below the corner, downwards: positions w ... w + h - 2.
  if (right - 1 >= 0 && right - 1 < width_) {
    const Span span = rows(top + 1, bottom - 1);
    for (std::int64_t y = span.first; y <= span.last; ++y) {
      maskAt(right - 1, y, Int128{w} + (y - top - 1));
    }
  }
  // Bottom edge, when it is not the top edge, right to left from the column
  // before the corner: positions w + h - 1 ... 2w + h - 3.
  if (h > 1 && bottom - 1 >= 0 && bottom - 1 < height_) {
    const Span span = columns(left, right - 2);
    for (std::int64_t x = span.first; x <= span.last; ++x) {
      maskAt(x, bottom - 1, Int128{w} + h - 1 + (right - 2 - x));
    }
  }
  // Left edge, when it is not the right edge, upwards between the corners:
  // positions 2w + h - 2 ... 2w + 2h - 5.
  if (w > 1 && left >= 0 && left < width_) {
    const Span span = rows(top + 1, bottom - 2);
    for (std::int64_t y = span.first; y <= span.last; ++y) {
      maskAt(left, y, Int128{2} * w + h - 2 + (bottom - 2 - y));
    }
  }
}

void Raster::drawMask(std::int64_t x, std::int64_t y, int maskWidth, int maskHeight,
                      const std::uint8_t* mask, std::uint32_t colour) {
  if (!allWithinLimit(x, y) || mask == nullptr || maskWidth <= 0 || maskHeight <= 0) {
    return;
  }
  const std::int64_t firstColumn = std::max<std::int64_t>(0, -x);
  const std::int64_t endColumn = std::min<std::int64_t>(maskWidth, width_ - x);
  const std::int64_t firstRow = std::max<std::int64_t>(0, -y);
  const std::int64_t endRow = std::min<std::int64_t>(maskHeight, height_ - y);
  for (std::int64_t j = firstRow; j < endRow; ++j) {
    const std::uint8_t* row = mask + j * maskWidth;
    for (std::int64_t i = firstColumn; i < endColumn; ++i) {
      if (row[i] != 0) {
        setPixelUnchecked(x + i, y + j, colour);
      }
    }
  }
}
