#pragma once

// The pixels that a drawn text or the point's marker walls off with its own
// pixels: the hollows of glyphs such as 0, 4, 6, 8 and 9, and the marker's inside.
// The shading leaves them in the colour they were drawn with.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/pixel_mask.h"

// A pixel of the image; pixels sort row by row, left to right.
struct ImagePixel {
  std::int64_t y;
  std::int64_t x;

  friend auto operator<=>(const ImagePixel&, const ImagePixel&) = default;
};

class Hollows {
 public:
  // No hollows yet, on an image of the given size.
  Hollows(int width, int height);

  // Marks the hollows of a drawn shape: the pixels of its mask's rectangle that
  // the shape does not have and that no 4-connected path of such pixels links to
  // the rectangle's border. Parts that fall outside the image are ignored.
  void AddEnclosedBy(const PixelMask& drawn);

  // Whether (x, y) is a hollow.
  bool Contains(std::int64_t x, std::int64_t y) const;

  // Every hollow, each once, sorted. A few dozen pixels per text at most, so
  // they are kept as a list rather than as a mark per pixel of the image.
  const std::vector<ImagePixel>& Pixels() const { return marked_; }

 private:
  int width_;
  int height_;
  std::vector<ImagePixel> marked_;

  class BitGrid;

  // Scratch space of AddEnclosedBy, kept from one shape to the next so that
  // finding hollows allocates no memory once it has grown.
  std::vector<std::uint64_t> scratch_open_;
  std::vector<std::uint64_t> scratch_reached_;
  std::vector<ImagePixel> found_;
  std::vector<ImagePixel> merged_;
};
