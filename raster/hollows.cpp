#include "raster/hollows.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "raster/span_fill.h"

namespace {

// Cells of the scratch grid the hollows are found on.
constexpr std::uint8_t kOpen = 0;
constexpr std::uint8_t kDrawn = 1;
constexpr std::uint8_t kReached = 2;

// The shape on a scratch grid with an open margin of one cell all round, so that
// one fill from a corner of the margin goes round the whole shape. Its storage
// is lent by the caller, who keeps it from shape to shape.
class ScratchGrid {
 public:
  ScratchGrid(const PixelMask& drawn, std::vector<std::uint8_t>& cells)
      : width_(drawn.width + 2), height_(drawn.height + 2), cells_(cells) {
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kOpen);
    const std::uint8_t* mask_row = drawn.pixels.data();
    for (int y = 0; y < drawn.height; ++y, mask_row += drawn.width) {
      std::uint8_t* cell = &At(y + 1, 1);
      for (int x = 0; x < drawn.width; ++x)
        cell[x] = mask_row[x] != 0 ? kDrawn : kOpen;
    }
  }

  // Whether the shape's pixel (x, y) is open and the fill did not reach it.
  bool IsHollow(int x, int y) const { return At(y + 1, x + 1) == kOpen; }

  // Marks reached every open cell linked to the margin through open cells.
  void FillFromMargin(SpanFill& fill) {
    fill.Fill(
        width_, height_, 0, 0, [this](std::size_t cell) { return cells_[cell] == kOpen; },
        [this](std::size_t first, std::size_t last) {
          std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(first),
                    cells_.begin() + static_cast<std::ptrdiff_t>(last) + 1, kReached);
        });
  }

 private:
  std::size_t Cell(int y, int x) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  std::uint8_t& At(int y, int x) { return cells_[Cell(y, x)]; }
  std::uint8_t At(int y, int x) const { return cells_[Cell(y, x)]; }

  int width_;
  int height_;
  std::vector<std::uint8_t>& cells_;
};

}  // namespace

Hollows::Hollows(int width, int height) : width_(width), height_(height) {}

bool Hollows::Contains(std::int64_t x, std::int64_t y) const {
  return std::binary_search(marked_.begin(), marked_.end(), ImagePixel{y, x});
}

void Hollows::AddEnclosedBy(const PixelMask& drawn) {
  // One fill from the margin reaches every open pixel linked to the shape's
  // border; the open pixels it leaves are the hollows.
  ScratchGrid grid(drawn, scratch_cells_);
  grid.FillFromMargin(scratch_fill_);

  // Found row by row, the new hollows come sorted; parts outside the image are
  // not looked at.
  const auto first_x = static_cast<int>(std::clamp<std::int64_t>(-drawn.left, 0, drawn.width));
  const auto end_x =
      static_cast<int>(std::clamp<std::int64_t>(width_ - drawn.left, 0, drawn.width));
  const auto first_y = static_cast<int>(std::clamp<std::int64_t>(-drawn.top, 0, drawn.height));
  const auto end_y =
      static_cast<int>(std::clamp<std::int64_t>(height_ - drawn.top, 0, drawn.height));
  found_.clear();
  for (int y = first_y; y < end_y; ++y) {
    for (int x = first_x; x < end_x; ++x) {
      if (grid.IsHollow(x, y))
        found_.push_back({drawn.top + y, drawn.left + x});
    }
  }
  if (found_.empty())
    return;
  merged_.clear();
  std::set_union(marked_.begin(), marked_.end(), found_.begin(), found_.end(),
                 std::back_inserter(merged_));
  marked_.swap(merged_);
}
