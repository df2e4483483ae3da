#include "raster/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "raster/integer_square_root.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

__extension__ using Int128 = __int128;

bool WithinLimit(std::int64_t value) {
  return value >= -Raster::kCoordinateLimit && value <= Raster::kCoordinateLimit;
}

template <typename... Values>
bool AllWithinLimit(Values... values) {
  return (WithinLimit(values) && ...);
}

// Differences of coordinates within the limit stay within 2^41, so the
// absolute value never overflows.
std::int64_t Distance(std::int64_t from, std::int64_t to) {
  return to >= from ? to - from : from - to;
}

// value / 2 rounded down and up, for any sign.
std::int64_t FloorHalf(std::int64_t value) {
  return value >= 0 ? value / 2 : -((1 - value) / 2);
}
std::int64_t CeilHalf(std::int64_t value) {
  return -FloorHalf(-value);
}

// A run of columns first ... last, both included; empty when first > last.
struct Span {
  std::int64_t first;
  std::int64_t last;

  bool empty() const { return first > last; }
};

constexpr Span kEmptySpan{1, 0};

Span Intersect(Span a, Span b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// Visits, for every step i of a line whose major coordinate lands inside
// [0, major_size), the pixel (major, minor) of that step. A line that starts or
// ends far away thus costs no more than one that fits the image, because the
// minor coordinate of a step is computed outright instead of being carried from
// the start, once. The offset along the minor axis is i * rise / steps rounded to the
// nearest integer, ties away from the start; with |deltas| within 2^41 the
// doubled products stay below 2^84.
template <typename Plot>
void WalkLine(std::int64_t major_start, std::int64_t minor_start, std::int64_t major_delta,
              std::int64_t minor_delta, std::int64_t major_size, std::int64_t minor_size,
              Plot plot) {
  const std::int64_t steps = Distance(0, major_delta);
  const std::int64_t rise = Distance(0, minor_delta);
  const std::int64_t major_sign = major_delta > 0 ? 1 : -1;
  const std::int64_t minor_sign = minor_delta > 0 ? 1 : -1;

  std::int64_t first_step = 0;
  std::int64_t end_step = steps;
  if (major_sign > 0) {
    first_step = std::max(first_step, -major_start);
    end_step = std::min(end_step, major_size - major_start);
  } else {
    first_step = std::max(first_step, major_start - major_size + 1);
    end_step = std::min(end_step, major_start + 1);
  }

  if (first_step >= end_step) {
    return;
  }
  // The offset's quotient and remainder are carried from one step to the next:
  // each step adds 2 * rise to the numerator, which is at most one denominator
  // since rise <= steps, so one division at the first step is all it takes.
  const Int128 denominator = Int128{2} * steps;
  const Int128 increment = Int128{2} * rise;
  const Int128 numerator = Int128{2} * first_step * rise + steps;
  auto offset = static_cast<std::int64_t>(numerator / denominator);
  Int128 remainder = numerator % denominator;
  for (std::int64_t i = first_step; i < end_step; ++i) {
    const std::int64_t minor = minor_start + minor_sign * offset;
    if (minor >= 0 && minor < minor_size) {
      plot(major_start + major_sign * i, minor);
    }
    remainder += increment;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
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
      : EllipseRows(x1 + x2, y1 + y2, Distance(x1, x2), Distance(y1, y2), std::min(y1, y2),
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
  std::int64_t sum_x() const { return sum_x_; }
  std::int64_t sum_y() const { return sum_y_; }

  // The inside pixels of row y, which for a convex shape are one run. `root`
  // carries the square root worked out for the row asked before: neighbouring
  // rows have close roots, so rows asked in order cost less.
  Span Inside(std::int64_t y, std::uint64_t& root) const {
    if (y < top_ || y > bottom_) {
      return kEmptySpan;
    }
    const std::int64_t doubled_y = 2 * y - sum_y_;
    std::int64_t half_width = MaxDoubledX(doubled_y, root);
    // X = 2x - sum_x always has the parity of sum_x; the widest X of that parity
    // is the one that names a pixel.
    if ((half_width - sum_x_) % 2 != 0) {
      --half_width;
    }
    if (half_width < 0) {
      return kEmptySpan;
    }
    return {(sum_x_ - half_width) / 2, (sum_x_ + half_width) / 2};
  }

 private:
  EllipseRows(std::int64_t sum_x, std::int64_t sum_y, std::int64_t a, std::int64_t b,
              std::int64_t top, std::int64_t bottom)
      : sum_x_(sum_x), sum_y_(sum_y), a_(a), b_(b), top_(top), bottom_(bottom) {}

  // The largest X >= 0 with X^2 B^2 <= A^2 (B^2 - Y^2), for |Y| <= B: the
  // integer square root of floor(A^2 (B^2 - Y^2) / B^2) = A^2 - ceil((A Y / B)^2).
  // With A |Y| = q B + r, (A Y / B)^2 = q^2 + (2 q r B + r^2) / B^2, whose parts
  // stay below 2^125 for A and B within 2^41, so all of it is exact in 128 bits.
  // The root found is left in `root`, which comes in as the guess.
  std::int64_t MaxDoubledX(std::int64_t doubled_y, std::uint64_t& root) const {
    if (b_ == 0) {
      return a_;
    }
    const std::int64_t y_size = Distance(0, doubled_y);
    if (a_ == b_) {
      // A circle: q = |Y| and r = 0, so the bound is A^2 - Y^2.
      root = IntegerSquareRootNear(
          static_cast<UInt128>(a_ - y_size) * static_cast<UInt128>(a_ + y_size), root);
      return static_cast<std::int64_t>(root);
    }
    constexpr std::int64_t kSmallAxis = std::int64_t{1} << 15;
    if (a_ < kSmallAxis && b_ < kSmallAxis) {
      // The same in 64 bits, where every part stays below 2^47.
      const auto a = static_cast<std::uint64_t>(a_);
      const auto b = static_cast<std::uint64_t>(b_);
      const auto y = static_cast<std::uint64_t>(y_size);
      const std::uint64_t q = a * y / b;
      const std::uint64_t r = a * y % b;
      const std::uint64_t squared_b = b * b;
      const std::uint64_t fraction = (2 * q * r * b + r * r + squared_b - 1) / squared_b;
      root = IntegerSquareRootNear(a * a - q * q - fraction, root);
      return static_cast<std::int64_t>(root);
    }
    const auto a = static_cast<UInt128>(a_);
    const auto b = static_cast<UInt128>(b_);
    const auto y = static_cast<UInt128>(y_size);
    const UInt128 q = a * y / b;
    const UInt128 r = a * y % b;
    const UInt128 squared_b = b * b;
    const UInt128 fraction = (2 * q * r * b + r * r + squared_b - 1) / squared_b;
    root = IntegerSquareRootNear(a * a - q * q - fraction, root);
    return static_cast<std::int64_t>(root);
  }

  std::int64_t sum_x_;
  std::int64_t sum_y_;
  std::int64_t a_;
  std::int64_t b_;
  std::int64_t top_;
  std::int64_t bottom_;
};

// Calls visit(y, inside, interior) for every row y of first_row ... last_row
// with inside pixels, where interior is the part of the run whose four
// neighbours are all inside. Since each row's inside set is one run, that part
// is the run shrunk by one at both ends and cut down to the runs above and below.
template <typename Visit>
void ForEachEllipseRow(const EllipseRows& ellipse, std::int64_t first_row, std::int64_t last_row,
                       Visit visit) {
  first_row = std::max(first_row, ellipse.top());
  last_row = std::min(last_row, ellipse.bottom());
  if (first_row > last_row) {
    return;
  }
  std::uint64_t root = 0;
  Span above = ellipse.Inside(first_row - 1, root);
  Span current = ellipse.Inside(first_row, root);
  for (std::int64_t y = first_row; y <= last_row; ++y) {
    const Span below = ellipse.Inside(y + 1, root);
    if (!current.empty()) {
      const Span shrunk{current.first + 1, current.last - 1};
      visit(y, current, Intersect(Intersect(shrunk, above), below));
    }
    above = current;
    current = below;
  }
}

// A direction in doubled coordinates turned the mathematical way up (y
// upwards), so that counter-clockwise on the screen is counter-clockwise here.
// Components stay within 2^42 in magnitude, so cross and dot products fit.
struct Direction {
  std::int64_t x;
  std::int64_t y;
};

Int128 Cross(Direction a, Direction b) {
  return Int128{a.x} * b.y - Int128{a.y} * b.x;
}

Int128 Dot(Direction a, Direction b) {
  return Int128{a.x} * b.x + Int128{a.y} * b.y;
}

// The closed sector swept counter-clockwise from one ray to another.
class Sector {
 public:
  Sector(Direction start, Direction end) : start_(start), end_(end) {
    const Int128 turn = Cross(start, end);
    if (turn > 0) {
      kind_ = Kind::kNarrow;
    } else if (turn < 0) {
      kind_ = Kind::kWide;
    } else if (Dot(start, end) > 0) {
      kind_ = Kind::kWhole;
    } else {
      kind_ = Kind::kHalf;
    }
  }

  // Whether every direction of the sector but the zero one points up (y >= 0)
  // or every one points down (y <= 0): a sector under half a turn whose rays
  // both point that way, or the half turn from +x round to -x, or back.
  bool WithinUpperHalf() const { return WithinHalf(1); }
  bool WithinLowerHalf() const { return WithinHalf(-1); }

  // How much of a run of directions along one row lies in the sector, the run
  // going from `first` to `last` at the same height, which is not the centre's.
  // Each ray bounds a half-plane through the centre, and along a row its test
  // is linear: a run with both ends on one side of every bound lies on that
  // side throughout.
  enum class Share { kNone, kAll, kSome };
  Share AlongRow(Direction first, Direction last) const {
    switch (kind_) {
      case Kind::kWhole:
        return Share::kAll;
      case Kind::kHalf:
        return Both(Cross(start_, first) >= 0, Cross(start_, last) >= 0);
      case Kind::kNarrow: {
        const Share after_start = Both(Cross(start_, first) >= 0, Cross(start_, last) >= 0);
        const Share before_end = Both(Cross(first, end_) >= 0, Cross(last, end_) >= 0);
        if (after_start == Share::kNone || before_end == Share::kNone) {
          return Share::kNone;
        }
        return after_start == Share::kAll && before_end == Share::kAll ? Share::kAll : Share::kSome;
      }
      case Kind::kWide: {
        // Outside lies the open narrow sector from end to start.
        const auto outside = [this](Direction v) {
          return Cross(end_, v) > 0 && Cross(v, start_) > 0;
        };
        return outside(first) && outside(last) ? Share::kNone : Share::kSome;
      }
    }
    return Share::kSome;
  }

  // Whether the direction lies in the sector; the zero direction lies on
  // every ray, so it always does.
  bool Contains(Direction v) const {
    if (v.x == 0 && v.y == 0) {
      return true;
    }
    switch (kind_) {
      case Kind::kWhole:
        return true;
      case Kind::kHalf:
        return Cross(start_, v) >= 0;
      case Kind::kNarrow:
        return Cross(start_, v) >= 0 && Cross(v, end_) >= 0;
      case Kind::kWide:
        // The complement is the open sector from end to start, which is narrow.
        return !(Cross(end_, v) > 0 && Cross(v, start_) > 0);
    }
    return false;
  }

 private:
  // kNarrow: under half a turn; kWide: over half a turn; kHalf: exactly half
  // a turn; kWhole: both rays point the same way.
  enum class Kind { kNarrow, kWide, kHalf, kWhole };

  // WithinUpperHalf() for sign 1, WithinLowerHalf() for sign -1.
  bool WithinHalf(std::int64_t sign) const {
    switch (kind_) {
      case Kind::kNarrow:
        return sign * start_.y >= 0 && sign * end_.y >= 0;
      case Kind::kHalf:
        return start_.y == 0 && sign * start_.x > 0;
      case Kind::kWide:
      case Kind::kWhole:
        return false;
    }
    return false;
  }

  // Whether a run lies within one bound, from whether its two ends do.
  static Share Both(bool first_in, bool last_in) {
    if (first_in != last_in) {
      return Share::kSome;
    }
    return first_in ? Share::kAll : Share::kNone;
  }

  Direction start_;
  Direction end_;
  Kind kind_;
};

// The direction from the ellipse's centre towards (x, y), or +x when the point
// is the centre itself.
Direction RayDirection(const EllipseRows& ellipse, std::int64_t x, std::int64_t y) {
  const Direction direction{2 * x - ellipse.sum_x(), -(2 * y - ellipse.sum_y())};
  if (direction.x == 0 && direction.y == 0) {
    return {1, 0};
  }
  return direction;
}

// Paints with `brush` each of the `count` pixels from `pixels` on that is not of
// the colour `border`. This is most of the search plot's time: blocks of a fixed
// length let the compiler compare and blend several pixels at once, and where the
// processor has AVX2 the loader picks a version that takes eight at a time. A run
// of at least one block is painted first in its last block, flush with its end,
// and then block by block from its start, the last of which may overlap it:
// painting a pixel twice leaves it as painting it once did. In that order the
// overlapping block reads pixels stored long before, not ones still on their way
// to the cache, which would stall the processor.
__attribute__((target_clones("avx2", "default"))) void PaintPixelsBetweenBorders(
    std::uint32_t* pixels, std::int64_t count, std::uint32_t border, std::uint32_t brush) {
  constexpr std::int64_t kBlock = 8;
  const auto paint_block = [&](std::uint32_t* block) {
    for (std::int64_t i = 0; i < kBlock; ++i) {
      block[i] = block[i] == border ? border : brush;
    }
  };
  if (count < kBlock) {
    for (std::int64_t x = 0; x < count; ++x) {
      pixels[x] = pixels[x] == border ? border : brush;
    }
    return;
  }
  paint_block(pixels + count - kBlock);
  for (std::int64_t x = 0; x + kBlock <= count; x += kBlock) {
    paint_block(pixels + x);
  }
}

}  // namespace

namespace {

// The first write to each page of fresh memory costs a page fault; asking the
// kernel for all the pages of an image at once costs much less. The client image
// is the largest thing the window makes before its first frame.
void PrefaultForWriting(const void* start, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t first = (address + page - 1) / page * page;
  const std::uintptr_t end = (address + bytes) / page * page;
  // Only a hint: where the kernel declines, the pages fault in one by one.
  if (end > first)
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)start;
  (void)bytes;
#endif
}

}  // namespace

Raster::Raster(int width, int height, std::uint32_t colour)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  pixels_.reserve(count);
  PrefaultForWriting(pixels_.data(), count * sizeof(std::uint32_t));
  pixels_.assign(count, colour);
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

void Raster::FillRowSpan(std::int64_t y, std::int64_t first, std::int64_t last,
                         std::uint32_t colour) {
  if (y < 0 || y >= height_) {
    return;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, width_ - 1);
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
  std::uint32_t* pixel = pixels_.data() + Index(x, first);
  for (std::int64_t y = first; y <= last; ++y, pixel += width_) {
    *pixel = colour;
  }
}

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
  if (Distance(0, dx) >= Distance(0, dy)) {
    WalkLine(x0, y0, dx, dy, width_, height_,
             [&](std::int64_t x, std::int64_t y) { SetPixelUnchecked(x, y, colour); });
  } else {
    WalkLine(y0, x0, dy, dx, height_, width_,
             [&](std::int64_t y, std::int64_t x) { SetPixelUnchecked(x, y, colour); });
  }
}

template <typename Rows>
void Raster::DrawEllipseRows(const Rows& ellipse, std::uint32_t pen, std::uint32_t brush) {
  ForEachEllipseRow(ellipse, 0, height_ - 1, [&](std::int64_t y, Span inside, Span interior) {
    if (interior.empty()) {
      FillRowSpan(y, inside.first, inside.last, pen);
      return;
    }
    FillRowSpan(y, inside.first, interior.first - 1, pen);
    FillRowSpan(y, interior.first, interior.last, brush);
    FillRowSpan(y, interior.last + 1, inside.last, pen);
  });
}

void Raster::DrawEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                         std::uint32_t pen, std::uint32_t brush) {
  if (!AllWithinLimit(x1, y1, x2, y2)) {
    return;
  }
  DrawEllipseRows(EllipseRows(x1, y1, x2, y2), pen, brush);
}

PixelMask Raster::DrawEllipseInArea(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                    std::int64_t y2, std::uint32_t pen, std::uint32_t brush) {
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
  if (width > kMaxOutlineMaskPixels / height) {
    return {};
  }
  PixelMask outline =
      PixelMask::Clear(left, top, static_cast<int>(width), static_cast<int>(height));
  const auto mark = [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    for (std::int64_t x = first; x <= last; ++x) {
      outline.Set(static_cast<int>(x - left), static_cast<int>(y - top));
    }
  };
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
  const Sector sector(RayDirection(ellipse, x3, y3), RayDirection(ellipse, x4, y4));
  const auto draw_piece = [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    const std::int64_t from = std::max<std::int64_t>(first, 0);
    const std::int64_t to = std::min<std::int64_t>(last, width_ - 1);
    if (from > to) {
      return;
    }
    const std::int64_t doubled_y = 2 * y - ellipse.sum_y();
    const auto direction = [&](std::int64_t x) {
      return Direction{2 * x - ellipse.sum_x(), -doubled_y};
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

void Raster::BorderFill(std::int64_t x, std::int64_t y, std::uint32_t border, std::uint32_t brush) {
  if (!Contains(x, y) || pixels_[Index(x, y)] == border) {
    return;
  }
  // Painted pixels are remembered apart from their colour, so a brush equal to
  // the border or to any other colour can never make the fill come back.
  std::vector<std::uint8_t> visited(pixels_.size(), 0);
  const auto open = [&](std::int64_t px, std::int64_t py) {
    const std::size_t at = Index(px, py);
    return visited[at] == 0 && pixels_[at] != border;
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [seed_x, seed_y] = seeds.back();
    seeds.pop_back();
    if (!open(seed_x, seed_y)) {
      continue;
    }
    std::int64_t left = seed_x;
    while (left > 0 && open(left - 1, seed_y)) {
      --left;
    }
    std::int64_t right = seed_x;
    while (right + 1 < width_ && open(right + 1, seed_y)) {
      ++right;
    }
    for (std::int64_t px = left; px <= right; ++px) {
      visited[Index(px, seed_y)] = 1;
      SetPixelUnchecked(px, seed_y, brush);
    }
    // One seed per run of open pixels above and below the span.
    for (const std::int64_t row : {seed_y - 1, seed_y + 1}) {
      if (row < 0 || row >= height_) {
        continue;
      }
      bool in_run = false;
      for (std::int64_t px = left; px <= right; ++px) {
        const bool is_open = open(px, row);
        if (is_open && !in_run) {
          seeds.emplace_back(px, row);
        }
        in_run = is_open;
      }
    }
  }
}

void Raster::PaintRunBetweenBorders(std::int64_t y, std::int64_t first, std::int64_t last,
                                    std::uint32_t border, std::uint32_t brush) {
  if (y < 0 || y >= height_) {
    return;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, width_ - 1);
  if (first <= last) {
    PaintPixelsBetweenBorders(pixels_.data() + Index(first, y), last - first + 1, border, brush);
  }
}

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
  for (std::int64_t y = first_row; y <= last_row; ++y) {
    for (std::int64_t x = first_column; x <= last_column; ++x) {
      pixels_[Index(x, y)] &= brush;
    }
  }

  const std::int64_t on = std::max(dash.on, 0);
  const std::int64_t period = on + std::max(dash.off, 0);
  if (on == 0) {
    return;
  }
  // The outline can be 2^43 pixels around, so only the clipped part of each
  // edge is walked.
  const std::int64_t w = right - left;
  const std::int64_t h = bottom - top;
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
      mask_at(x, top, x - left);
    }
  }
  // Right edge below the corner, downwards: positions w ... w + h - 2.
  if (right - 1 >= 0 && right - 1 < width_) {
    const Span span = rows(top + 1, bottom - 1);
    for (std::int64_t y = span.first; y <= span.last; ++y) {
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

void Raster::DrawMask(std::int64_t x, std::int64_t y, int mask_width, int mask_height,
                      const std::uint8_t* mask, std::uint32_t colour) {
  if (!AllWithinLimit(x, y) || mask == nullptr || mask_width <= 0 || mask_height <= 0) {
    return;
  }
  const std::int64_t first_column = std::max<std::int64_t>(0, -x);
  const std::int64_t end_column = std::min<std::int64_t>(mask_width, width_ - x);
  const std::int64_t first_row = std::max<std::int64_t>(0, -y);
  const std::int64_t end_row = std::min<std::int64_t>(mask_height, height_ - y);
  for (std::int64_t j = first_row; j < end_row; ++j) {
    const std::uint8_t* row = mask + j * mask_width;
    for (std::int64_t i = first_column; i < end_column; ++i) {
      if (row[i] != 0) {
        SetPixelUnchecked(x + i, y + j, colour);
      }
    }
  }
}
