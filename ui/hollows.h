#pragma once

// The pixels that a drawn text or the point's marker walls off with its own black
// pixels: the hollows of glyphs such as 0, 4, 6, 8 and 9, and the marker's inside.
// The shading leaves them in the colour they were drawn with.

#include <cstdint>
#include <vector>

class Hollows {
 public:
  // No hollows yet, on an image of the given size.
  Hollows(int width, int height);

  // Marks the hollows of a picture of `width` x `height` pixels placed with its
  // top-left corner at (x, y): the pixels whose byte in `drawn` (row-major) is
  // zero and that no path of such pixels links to the picture's border. Parts
  // that fall outside the image are ignored.
  void AddEnclosedBy(std::int64_t x, std::int64_t y, int width, int height,
                     const std::vector<std::uint8_t>& drawn);

  // Whether (x, y), which must lie inside the image, is a hollow.
  bool contains(std::int64_t x, std::int64_t y) const {
    return marked_[static_cast<std::size_t>(y * width_ + x)] != 0;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> marked_;
};
