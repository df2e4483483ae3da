#include "raster/hollows.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// Cells of the scratch grid the hollows are found on.
constexpr std::uint8_t kOpen = 0;
constexpr std::uint8_t kDrawn = 1;
constexpr std::uint8_t kReached = 2;
constexpr std::uint8_t kWall = 3;

// The shape on a scratch grid with an open margin of one cell all round, itself
// walled in by one more ring, so that a fill in it never needs to ask where the
// grid ends. Its storage is lent by the caller, who keeps it from shape to shape.
class ScratchGrid {
 public:
  ScratchGrid(const PixelMask& drawn, std::vector<std::uint8_t>& cells,
              std::vector<std::ptrdiff_t>& seeds)
      : width_(static_cast<std::ptrdiff_t>(drawn.width) + 4), cells_(cells), seeds_(seeds) {
    const std::ptrdiff_t height = static_cast<std::ptrdiff_t>(drawn.height) + 4;
    cells_.assign(static_cast<std::size_t>(width_ * height), kOpen);
    std::fill_n(cells_.begin(), width_, kWall);
    std::fill_n(cells_.end() - width_, width_, kWall);
    for (std::ptrdiff_t y = 1; y + 1 < height; ++y) {
      At(y * width_) = kWall;
      At(y * width_ + width_ - 1) = kWall;
    }
    const std::uint8_t* mask_row = drawn.pixels.data();
    for (int y = 0; y < drawn.height; ++y, mask_row += drawn.width) {
      std::uint8_t* cell = &At(ShapeCell(0, y));
      for (int x = 0; x < drawn.width; ++x)
        cell[x] = mask_row[x] != 0 ? kDrawn : kOpen;
    }
  }

  // The cell of the shape's pixel (x, y).
  std::ptrdiff_t ShapeCell(int x, int y) const { return (y + 2) * width_ + x + 2; }

  bool IsOpen(std::ptrdiff_t cell) const { return At(cell) == kOpen; }

  // Marks reached every open cell linked to the margin through open cells, one
  // run of a row at a time.
  void FillFromMargin() {
    seeds_.assign(1, width_ + 1);
    while (!seeds_.empty()) {
      const std::ptrdiff_t seed = seeds_.back();
      seeds_.pop_back();
      if (!IsOpen(seed))
        continue;
      std::ptrdiff_t first = seed;
      while (IsOpen(first - 1))
        --first;
      std::ptrdiff_t last = seed;
      while (IsOpen(last + 1))
        ++last;
      std::fill(cells_.begin() + first, cells_.begin() + last + 1, kReached);
      // One seed per run of open cells above and below the run.
      for (const std::ptrdiff_t step : {-width_, width_}) {
        bool in_run = false;
        for (std::ptrdiff_t cell = first + step; cell <= last + step; ++cell) {
          const bool open = IsOpen(cell);
          if (open && !in_run)
            seeds_.push_back(cell);
          in_run = open;
        }
      }
    }
  }

 private:
  std::uint8_t& At(std::ptrdiff_t cell) { return cells_[static_cast<std::size_t>(cell)]; }
  std::uint8_t At(std::ptrdiff_t cell) const { return cells_[static_cast<std::size_t>(cell)]; }

  std::ptrdiff_t width_;
  std::vector<std::uint8_t>& cells_;
  std::vector<std::ptrdiff_t>& seeds_;
};

}  // namespace

Hollows::Hollows(int width, int height) : width_(width), height_(height) {}

bool Hollows::Contains(std::int64_t x, std::int64_t y) const {
  return std::binary_search(marked_.begin(), marked_.end(), ImagePixel{y, x});
}

void Hollows::AddEnclosedBy(const PixelMask& drawn) {
  // One fill from the margin reaches every open pixel linked to the shape's
  // border; the open pixels it leaves are the hollows.
  ScratchGrid grid(drawn, scratch_cells_, scratch_seeds_);
  grid.FillFromMargin();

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
      if (grid.IsOpen(grid.ShapeCell(x, y)))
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
