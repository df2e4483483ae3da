#pragma once

// The points of a worksheet: for a region of size R, a few integer points that
// together cover every kind of place a pupil must tell apart, chosen from a seed
// so that the same seed gives the same points on every machine. Plain C++, so
// that anything that asks questions (the worksheet, a practice mode) can use it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "logic/query.h"

// What makes a point worth asking about. Each point has exactly one kind; the
// first kind in this order that describes it is its kind.
enum class PointKind : std::uint8_t {
  kInsideQuarterDisc,  // strictly inside the quarter disc
  kInsideQuarterRing,  // strictly inside the quarter ring
  kInsideTriangle,     // strictly inside the triangle
  kOnBelongingBound,   // on an arc or a side that belongs to the region
  kOnOpenBound,        // on a stretch of the outline that does not belong
  kNearArc,            // outside, off every boundary, less than a unit from an arc
  kOutside,            // anywhere else outside the region
};

// The number of kinds, for loops over them.
inline constexpr int kPointKinds = 7;

// The kind of the point (x, y) for the region of the given size (at least 1).
PointKind KindOfPoint(std::int32_t size, std::int32_t x, std::int32_t y);

struct WorksheetPoint {
  std::string name;  // a capital Latin letter, as a textbook names points
  std::int32_t x;
  std::int32_t y;
  PointKind kind;
};

// The sizes a worksheet draws from when none is given: large enough for every
// kind of point, small enough for cells a pupil can count.
inline constexpr std::int32_t kSmallestDrawnSize = 3;
inline constexpr std::int32_t kLargestDrawnSize = 10;
// The largest size a worksheet takes: the largest whose every question has a
// valid scale, kSmallestScale, so its answers can be checked with any tool of
// the program.
inline constexpr std::int32_t kLargestWorksheetSize = kLargestRegion / kSmallestScale;
// The most points a variant asks about: as many as there are names.
inline constexpr int kMostWorksheetPoints = 16;

// The name of the point listed at `index`, from 0: A, B, C, … as a textbook
// names points, without the letters that read as numbers or name the size; past
// the last name they begin again.
std::string WorksheetPointName(std::size_t index);

// How far from the origin, in units, a worksheet's points lie at most on each
// axis: one unit past the region, inside the figure's grid.
std::int32_t WorksheetReach(std::int32_t size);

// A whole number from `low` to `high`, both included, drawn from the generator
// without bias. std::uniform_int_distribution is not the same on every standard
// library, so the worksheet draws through this instead. `low` must not exceed
// `high`.
std::int32_t DrawNumber(std::mt19937& generator, std::int32_t low, std::int32_t high);

// `count` different points (1 to kMostWorksheetPoints) for the region of the
// given size (at least 1), drawn from the generator among the integer points
// within WorksheetReach(size) of the origin on each axis. The kinds are taken in
// turn, in the order of PointKind, each point drawn among the unused points of
// its kind, a kind without one skipped, so the first points cover every kind the
// size has. The points are named A, B, C, ... in the order they are listed, and
// listed in a drawn order, so their places do not give their kinds away.
std::vector<WorksheetPoint> ChooseWorksheetPoints(std::mt19937& generator, std::int32_t size,
                                                  int count);

// One variant of a worksheet: its number, from 1, its size and its points, and
// the pupil it is for, when it is a pupil's own.
struct WorksheetVariant {
  int number;
  std::int32_t size;
  std::vector<WorksheetPoint> points;
  // The pupil's name in UTF-8, as a class file gives it; empty for a variant
  // any pupil may take.
  std::string pupil{};
};

// `count` variants drawn from the seed, one after the other from one generator:
// each its size (the given one, else one drawn from kSmallestDrawnSize to
// kLargestDrawnSize), then its points (ChooseWorksheetPoints). The same
// arguments give the same variants on every machine.
std::vector<WorksheetVariant> ChooseWorksheetVariants(std::uint32_t seed, int count, int points,
                                                      std::optional<std::int32_t> size);
