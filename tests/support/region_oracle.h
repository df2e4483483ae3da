#pragma once

// The region read once more, from its description alone and apart from logic/ and
// plot/, so that a test, a fuzzer or a benchmark that compares the program with it
// cannot be fooled by a fault the program's own code repeats. Plain C++: the logic
// tests, the query fuzzer and the benchmarks use it without Qt.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace region_oracle {

// Whether the point (x, y) lies in the region of size r: the quarter disc of
// radius r left of the y axis and the quarter ring between radii r/2 and r right
// of it, both strictly above the x axis, and the lower-left triangle under the
// line x + y = -r. Every product is taken in 128 bits, so any 64-bit coordinates
// whose squares fit there are judged exactly.
bool Contains(std::int64_t r, std::int64_t x, std::int64_t y);

// How a pixel of an image lies against the region of radius `radius` pixels drawn
// around (origin_x, origin_y), with y growing downwards: deep inside when every
// pixel of its neighbourhood belongs to the region, deep outside when none does,
// and near the edge otherwise. The neighbourhood reaches `margin` pixels from it,
// measured straight (a disc) or across and along (a square, which also leaves
// alone the ends of the outline's arcs where they meet the axes). The margin is
// where the outline, the rounding of the small radius and the raster's rules may
// lie.
enum class Depth : std::uint8_t { kNearEdge, kDeepInside, kDeepOutside };
enum class Neighbourhood : std::uint8_t { kDisc, kSquare };

class PixelDepths {
 public:
  PixelDepths(int width, int height, std::int64_t origin_x, std::int64_t origin_y,
              std::int64_t radius, int margin, Neighbourhood shape);

  Depth At(std::int64_t x, std::int64_t y) const {
    return depths_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  }
  // Row by row, `width` pixels a row.
  const Depth* data() const { return depths_.data(); }

 private:
  std::size_t width_;
  std::vector<Depth> depths_;
};

}  // namespace region_oracle
