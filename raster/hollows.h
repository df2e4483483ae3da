#pragma once

// The pixels that a drawn text or the point's marker walls off with its own
// pixels: the hollows of glyphs such as 0, 4, 6, 8 and 9, and the marker's inside.
// The shading leaves them in the colour they were drawn with.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pixel_mask.h"

class Hollows {
 public:
  // No hollows yet, on an image of the given size.
  Hollows(int width, int height);

  // Marks the hollows of a drawn shape: the pixels of its mask's rectangle that
  // the shape does not have and that no 4-connected path of such pixels links to
  // the rectangle's border. Parts that fall outside the image are ignored.
  void AddEnclosedBy(const PixelMask& drawn);

  // Whether (x, y), which must lie inside the image, is a hollow.
  bool Contains(std::int64_t x, std::int64_t y) const { return marked_[Index(x, y)] != 0; }

 private:
  std::size_t Index(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> marked_;
};
