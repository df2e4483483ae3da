#pragma once

// A run of pixels along one row (or one column): the unit the ellipse rows hand
// out and the painting code fills. Accepts any first and last; a run with
// first > last is empty, and intersecting runs gives the pixels both hold.

#include <algorithm>
#include <cstdint>

// Columns first ... last, both included; empty when first > last.
struct Span {
  std::int64_t first;
  std::int64_t last;

  bool empty() const { return first > last; }
};

constexpr Span kEmptySpan{1, 0};

inline Span Intersect(Span a, Span b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}
