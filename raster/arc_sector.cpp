/*
 * Classifies a sector by the turn between its two rays and answers queries from the exact signs of
 * cross products. The constructor fixes the kind once and each query branches on it. Two
 * half-plane tests together describe only a sector under half a turn, so a wider one is tested
 * through the gap it leaves.
 */
#include "raster/arc_sector.h"

#include <cstdint>

namespace {

// Whether a run lies within one bound, from whether its two ends do.
Sector::Share Both(bool first_in, bool last_in) {
  if (first_in != last_in) {
    return Sector::Share::kSome;
  }
  return first_in ? Sector::Share::kAll : Sector::Share::kNone;
}

}  // namespace

Direction RayDirection(std::int64_t sum_x, std::int64_t sum_y, std::int64_t x, std::int64_t y) {
  const Direction direction = DirectionFromCentre(sum_x, sum_y, x, y);
  if (direction.x == 0 && direction.y == 0) {
    // A zero ray would make both products in the constructor zero and pass for kHalf.
    return {1, 0};
  }
  return direction;
}

Sector::Sector(Direction start, Direction end) : start_(start), end_(end) {
  const Int128 turn = Cross(start, end);
  // Rays (1, 0) then (0, 1) give 1, a quarter turn; swapped they give -1, three quarters.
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

Sector::Share Sector::AlongRow(Direction first, Direction last) const {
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
      // kSome can also cover a run wholly outside: with rays (1, 1) and (-1, 1), the run from (-5,
      // -1) to (5, -1) crosses both bounds below the centre.
      return after_start == Share::kAll && before_end == Share::kAll ? Share::kAll : Share::kSome;
    }
    case Kind::kWide: {
      // Outside lies the open narrow sector from end to start.
      const auto outside = [this](Direction v) {
        return Cross(end_, v) > 0 && Cross(v, start_) > 0;
      };
      // The gap is convex, so two ends in it settle kNone; two ends in the sector may still have
      // the gap between them, hence never kAll.
      return outside(first) && outside(last) ? Share::kNone : Share::kSome;
    }
  }
  return Share::kSome;
}

bool Sector::Contains(Direction v) const {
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

bool Sector::WithinHalf(std::int64_t sign) const {
  switch (kind_) {
    case Kind::kNarrow:
      return sign * start_.y >= 0 && sign * end_.y >= 0;
    case Kind::kHalf:
      // Counter-clockwise from +x the half turn passes through y > 0, from -x through y < 0.
      return start_.y == 0 && sign * start_.x > 0;
    case Kind::kWide:
    case Kind::kWhole:
      return false;
  }
  return false;
}
