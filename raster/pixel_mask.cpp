/*
 * Builds uniform masks and finds the pixels a shape encloses. Clear and Solid share one helper and
 * differ only in the byte it fills with. WalledOffBy copies the shape onto a larger grid, floods
 * that with BorderFill, and turns the cells the flood missed into a mask with the shape's own
 * position and size.
 */
#include "raster/pixel_mask.h"

#include <algorithm>
#include <cstdint>

#include "raster/border_fill.h"

namespace {

PixelMask Filled(std::int64_t left, std::int64_t top, int width, int height, std::uint8_t value) {
  PixelMask mask;
  mask.left = left;
  mask.top = top;
  // Clamped before the casts below, since a negative int cast to size_t would ask for a huge
  // buffer.
  mask.width = std::max(width, 0);
  mask.height = std::max(height, 0);
  mask.pixels.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height),
                     value);
  return mask;
}

}  // namespace

PixelMask PixelMask::Clear(std::int64_t left, std::int64_t top, int width, int height) {
  return Filled(left, top, width, height, 0);
}

PixelMask PixelMask::Solid(std::int64_t left, std::int64_t top, int width, int height) {
  return Filled(left, top, width, height, 1);
}

PixelMask WalledOffBy(const PixelMask& shape) {
  // The shape on a grid with an open margin of one cell all round: a border fill
  // from the margin goes round the whole shape, and what it leaves open is walled
  // off.
  constexpr std::uint32_t kOpen = 0;
  constexpr std::uint32_t kShape = 1;
  constexpr std::uint32_t kReached = 2;
  const int columns = shape.width + 2;
  const int rows = shape.height + 2;
  // Takes shape coordinates and skips the margin: with a shape 3 wide, columns is 5 and (0, 0)
  // lands at 1 * 5 + 1 = 6.
  const auto cell = [&](int x, int y) {
    return static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(x + 1);
  };
  std::vector<std::uint32_t> grid(
      static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), kOpen);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (shape.Has(x, y))
        grid[cell(x, y)] = kShape;
    }
  }
  // The seed is in grid coordinates: (0, 0) is a margin cell, so it can never be kShape, which
  // would stop the fill at once.
  BorderFill(grid.data(), columns, rows, 0, 0, kShape, kReached);

  PixelMask walled_off = PixelMask::Clear(shape.left, shape.top, shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (grid[cell(x, y)] == kOpen)
        walled_off.Set(x, y);
    }
  }
  return walled_off;
}
