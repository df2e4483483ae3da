#include "hollows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "raster.h"

namespace {

// Colours of the scratch picture the hollows are found on.
constexpr std::uint32_t kOpen = 0;
constexpr std::uint32_t kDrawn = 1;
constexpr std::uint32_t kOutside = 2;

}  // namespace

Hollows::Hollows(int width, int height) : width_(width), height_(height) {}

bool Hollows::Contains(std::int64_t x, std::int64_t y) const {
  return std::binary_search(marked_.begin(), marked_.end(), ImagePixel{y, x});
}

void Hollows::AddEnclosedBy(const PixelMask& drawn) {
  // The shape on a scratch picture with a one-pixel open margin all round: one
  // border fill from a corner of the margin reaches every open pixel linked to
  // the shape's border, and the open pixels it leaves are the hollows.
  Raster scratch(drawn.width + 2, drawn.height + 2, kOpen);
  scratch.DrawMask(1, 1, drawn.width, drawn.height, drawn.pixels.data(), kDrawn);
  scratch.BorderFill(0, 0, kDrawn, kOutside);

  // Found row by row, the new hollows come sorted.
  std::vector<ImagePixel> found;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const std::int64_t image_x = drawn.left + x;
      const std::int64_t image_y = drawn.top + y;
      if (scratch.Pixel(x + 1, y + 1) == kOpen && image_x >= 0 && image_y >= 0 &&
          image_x < width_ && image_y < height_) {
        found.push_back({image_y, image_x});
      }
    }
  }
  std::vector<ImagePixel> merged;
  merged.reserve(marked_.size() + found.size());
  std::set_union(marked_.begin(), marked_.end(), found.begin(), found.end(),
                 std::back_inserter(merged));
  marked_ = std::move(merged);
}
