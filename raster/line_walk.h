#pragma once

// The walk of a one-pixel-wide line along its major axis, clipped to the image
// before it starts. Accepts a start, the signed distances along both axes (the
// major one at least as long as the minor one, and not zero) within 2^41, and the
// image's extent along both axes; hands each pixel on the image to a callback as
// (major, minor), and returns nothing. Raster::DrawLine says which pixels a line
// has.

#include <algorithm>
#include <cstdint>

#include "raster/coordinate_arithmetic.h"

// Visits, for every step i of a line whose major coordinate lands inside
// [0, major_size), the pixel (major, minor) of that step. A line that starts or
// ends far away thus costs no more than one that fits the image, because the
// minor coordinate of a step is computed outright instead of being carried from
// the start, once. The offset along the minor axis is i * rise / steps rounded to
// the nearest integer, ties away from the start; with |deltas| within 2^41 the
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
