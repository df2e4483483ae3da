#pragma once

// The query whose plot the benchmarks draw and time.

#include "logic/query.h"

// Scale 10 and size 20 make the largest region the field holds (200 pixels around
// the origin), so the most pixels are outlined and shaded. The point lies inside, in
// the upper-left quarter disc.
inline constexpr PointQuery kLargestRegionQuery{10, 20, -5, 5};
