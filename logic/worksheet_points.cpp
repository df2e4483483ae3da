#include "logic/worksheet_points.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "logic/region.h"

namespace {

// The names of points, without I, O and Q, which read as numbers, and R, which
// names the size.
constexpr std::array<const char*, kMostWorksheetPoints> kPointNames{
    "A", "B", "C", "D", "E", "F", "G", "H", "K", "L", "M", "N", "P", "S", "T", "U"};

// The squared distance of a worksheet's point from the origin: its coordinates
// are at most kLargestWorksheetSize + 1 across, so nothing here comes near the
// limits of 64 bits; the size is any 32-bit one, so it is widened all the same.
std::int64_t SquaredDistance(std::int32_t x, std::int32_t y) {
  return std::int64_t{x} * x + std::int64_t{y} * y;
}

bool OnBelongingBound(std::int64_t r, std::int32_t x, std::int32_t y, std::int64_t q) {
  const bool upper = y > 0;
  const bool on_outer_arc = upper && q == r * r;
  const bool on_inner_arc = upper && x >= 0 && 4 * q == r * r;
  const bool on_ring_side = x == 0 && 2 * y >= r && y <= r;
  const bool on_triangle_side = (y == 0 && x <= 0 && x >= -r) || (x == 0 && y <= 0 && y >= -r) ||
                                (x <= 0 && y <= 0 && x + y == -r);
  return on_outer_arc || on_inner_arc || on_ring_side || on_triangle_side;
}

// The ring's side on the positive x axis, from R/2 to R, and the y axis inside
// the small circle: drawn as boundaries, dashed, since they do not belong.
bool OnOpenBound(std::int64_t r, std::int32_t x, std::int32_t y) {
  const bool on_x_side = y == 0 && 2 * std::int64_t{x} >= r && x <= r;
  const bool on_y_side = x == 0 && y > 0 && 2 * std::int64_t{y} < r;
  return on_x_side || on_y_side;
}

// Less than a unit from the circle of radius R (|X² + Y²| between (R − 1)² and
// (R + 1)²) where that arc is drawn, above the x axis, or from the small circle
// in the upper-right quarter.
bool NearArc(std::int64_t r, std::int32_t x, std::int32_t y, std::int64_t q) {
  if (y <= 0)
    return false;
  const bool near_outer = (r - 1) * (r - 1) < q && q < (r + 1) * (r + 1);
  const bool near_inner = x >= 0 && (r - 2) * (r - 2) < 4 * q && 4 * q < (r + 2) * (r + 2);
  return near_outer || near_inner;
}

}  // namespace

PointKind KindOfPoint(std::int32_t size, std::int32_t x, std::int32_t y) {
  const std::int64_t r = size;
  const std::int64_t q = SquaredDistance(x, y);
  if (OnBelongingBound(r, x, y, q))
    return PointKind::kOnBelongingBound;
  if (OnOpenBound(r, x, y))
    return PointKind::kOnOpenBound;
  if (RegionContains(size, x, y)) {
    if (x < 0 && y > 0)
      return PointKind::kInsideQuarterDisc;
    if (y > 0)
      return PointKind::kInsideQuarterRing;
    return PointKind::kInsideTriangle;
  }
  if (NearArc(r, x, y, q))
    return PointKind::kNearArc;
  return PointKind::kOutside;
}

std::string WorksheetPointName(std::size_t index) {
  return kPointNames[index % kPointNames.size()];
}

std::int32_t WorksheetReach(std::int32_t size) {
  return size + 1;
}

std::int32_t DrawNumber(std::mt19937& generator, std::int32_t low, std::int32_t high) {
  // The numbers of the generator are 32 bits wide; the span is taken in 64 bits so
  // that the whole 32-bit range fits. Draws past the largest multiple of the span
  // are drawn again, so every remainder is equally likely.
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
  constexpr std::uint64_t kOutcomes = std::uint64_t{1} << 32;
  const std::uint64_t limit = kOutcomes - kOutcomes % span;
  std::uint64_t drawn = 0;
  do {
    drawn = generator();
  } while (drawn >= limit);
  return static_cast<std::int32_t>(std::int64_t{low} + static_cast<std::int64_t>(drawn % span));
}

std::vector<WorksheetPoint> ChooseWorksheetPoints(std::mt19937& generator, std::int32_t size,
                                                  int count) {
  const std::int32_t reach = WorksheetReach(size);
  std::array<std::vector<WorksheetPoint>, kPointKinds> unused;
  for (std::int32_t y = reach; y >= -reach; --y) {
    for (std::int32_t x = -reach; x <= reach; ++x) {
      const PointKind kind = KindOfPoint(size, x, y);
      unused[static_cast<std::size_t>(kind)].push_back({"", x, y, kind});
    }
  }

  std::vector<WorksheetPoint> chosen;
  const auto wanted = static_cast<std::size_t>(std::clamp(count, 0, kMostWorksheetPoints));
  bool any_left = true;
  while (chosen.size() < wanted && any_left) {
    any_left = false;
    for (std::vector<WorksheetPoint>& candidates : unused) {
      if (chosen.size() == wanted || candidates.empty())
        continue;
      const auto last = static_cast<std::int32_t>(candidates.size() - 1);
      const auto at = static_cast<std::size_t>(DrawNumber(generator, 0, last));
      chosen.push_back(candidates[at]);
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
      any_left = any_left || !candidates.empty();
    }
  }

  // Shuffled by hand, as std::shuffle is not the same on every standard library.
  for (std::size_t i = chosen.size(); i > 1; --i) {
    const auto j =
        static_cast<std::size_t>(DrawNumber(generator, 0, static_cast<std::int32_t>(i - 1)));
    std::swap(chosen[i - 1], chosen[j]);
  }
  for (std::size_t i = 0; i < chosen.size(); ++i)
    chosen[i].name = WorksheetPointName(i);
  return chosen;
}

std::vector<WorksheetVariant> ChooseWorksheetVariants(std::uint32_t seed, int count, int points,
                                                      std::optional<std::int32_t> size) {
  std::mt19937 generator(seed);
  std::vector<WorksheetVariant> variants;
  for (int number = 1; number <= count; ++number) {
    const std::int32_t variant_size =
        size ? *size : DrawNumber(generator, kSmallestDrawnSize, kLargestDrawnSize);
    variants.push_back(
        {number, variant_size, ChooseWorksheetPoints(generator, variant_size, points)});
  }
  return variants;
}
