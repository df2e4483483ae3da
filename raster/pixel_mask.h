#pragma once

// Which pixels of a rectangle a drawing operation painted, so that a caller can
// learn the shape it drew without drawing it a second time.

#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle of width x height pixels with its top-left pixel at (left, top),
// in image coordinates; it may lie partly or wholly outside the image. One byte
// per pixel, row after row, nonzero where the shape has a pixel.
struct PixelMask {
  std::int64_t left = 0;
  std::int64_t top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // An all-clear mask of the given size (a negative size counts as zero).
  static PixelMask Clear(std::int64_t left, std::int64_t top, int width, int height);
  // The same with every pixel set: a solid rectangle.
  static PixelMask Solid(std::int64_t left, std::int64_t top, int width, int height);

  // Whether the shape has the pixel (x, y) of the rectangle, 0 <= x < width and
  // 0 <= y < height.
  bool Has(int x, int y) const { return pixels[Index(x, y)] != 0; }
  void Set(int x, int y) { pixels[Index(x, y)] = 1; }

  // Whether the shape has the image pixel (x, y); a pixel outside the rectangle
  // is not the shape's. For coordinates within +-2^62, whose differences cannot
  // wrap.
  bool HasAt(std::int64_t x, std::int64_t y) const {
    return x >= left && y >= top && x - left < width && y - top < height &&
           Has(static_cast<int>(x - left), static_cast<int>(y - top));
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
};

// What the shape's own pixels wall off: a mask of the same rectangle holding the
// pixels that the shape does not have and that no path of horizontal and
// vertical steps through such pixels links to the rectangle's border, such as
// the hollows of the glyphs 0, 4, 6, 8 and 9 or the inside of a ring. A shape
// without such pixels gives a clear mask.
PixelMask WalledOffBy(const PixelMask& shape);
