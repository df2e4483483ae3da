#include "hollows.h"

#include "raster.h"

namespace {

// Colours of the scratch picture the hollows are found on.
constexpr std::uint32_t kOpen = 0;
constexpr std::uint32_t kDrawn = 1;
constexpr std::uint32_t kOutside = 2;

}  // namespace

Hollows::Hollows(int width, int height)
    : width_(width),
      height_(height),
      marked_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

void Hollows::AddEnclosedBy(const PixelMask& drawn) {
  // The shape on a scratch picture with a one-pixel open margin all round: one
  // border fill from a corner of the margin reaches every open pixel linked to
  // the shape's border, and the open pixels it leaves are the hollows.
  Raster scratch(drawn.width + 2, drawn.height + 2, kOpen);
  scratch.DrawMask(1, 1, drawn.width, drawn.height, drawn.pixels.data(), kDrawn);
  scratch.BorderFill(0, 0, kDrawn, kOutside);

  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const std::int64_t image_x = drawn.left + x;
      const std::int64_t image_y = drawn.top + y;
      if (scratch.Pixel(x + 1, y + 1) == kOpen && image_x >= 0 && image_y >= 0 &&
          image_x < width_ && image_y < height_) {
        marked_[Index(image_x, image_y)] = 1;
      }
    }
  }
}
