#include "raster/hollows.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>

namespace {

using Word = std::uint64_t;
constexpr int kWordBits = 64;

// The bits of `seeds` spread through the runs of set bits of `open` that hold
// them, towards the higher bits: each step doubles the distance covered, and
// `open` keeps only the bits whose whole stretch below is open, so that nothing
// crosses a closed bit. `seeds` must lie within `open`.
Word SpreadUp(Word seeds, Word open) {
  for (int step = 1; step < kWordBits; step *= 2) {
    seeds |= open & (seeds << step);
    open &= open << step;
  }
  return seeds;
}

// The same towards the lower bits.
Word SpreadDown(Word seeds, Word open) {
  for (int step = 1; step < kWordBits; step *= 2) {
    seeds |= open & (seeds >> step);
    open &= open >> step;
  }
  return seeds;
}

}  // namespace

// The shape on a grid with an open margin of one cell all round, one bit per cell
// and a row of words per row of cells, bit x of the row being column x. A fill
// from the margin then goes round the whole shape, a whole row of cells at a
// time: along a row by the spreads above, carried from word to word, and from
// row to row by the rows' bits, downwards and upwards until nothing more is
// reached. What is open and not reached is a hollow. Glyphs wall off their
// hollows within two or three such passes.
class Hollows::BitGrid {
 public:
  BitGrid(const PixelMask& drawn, std::vector<Word>& open, std::vector<Word>& reached)
      : columns_(drawn.width + 2),
        rows_(drawn.height + 2),
        words_(static_cast<std::size_t>((columns_ + kWordBits - 1) / kWordBits)),
        open_(open),
        reached_(reached) {
    open_.assign(static_cast<std::size_t>(rows_) * words_, 0);
    reached_.assign(open_.size(), 0);
    for (int column = 0; column < columns_; ++column) {
      Set(open_, 0, column);
      Set(open_, rows_ - 1, column);
    }
    const std::uint8_t* mask_row = drawn.pixels.data();
    for (int y = 1; y + 1 < rows_; ++y, mask_row += drawn.width) {
      Set(open_, y, 0);
      Set(open_, y, columns_ - 1);
      for (int x = 0; x < drawn.width; ++x) {
        if (mask_row[x] == 0)
          Set(open_, y, x + 1);
      }
    }
  }

  // Marks reached every open cell linked to the margin through open cells.
  void FillFromMargin() {
    std::copy_n(Row(open_, 0), words_, Row(reached_, 0));
    std::copy_n(Row(open_, rows_ - 1), words_, Row(reached_, rows_ - 1));
    for (int y = 1; y + 1 < rows_; ++y) {
      Set(reached_, y, 0);
      Set(reached_, y, columns_ - 1);
      SpreadAlongRow(y);
    }
    for (bool more = true; more;) {
      more = false;
      for (int y = 1; y + 1 < rows_; ++y)
        more |= ReachFromNeighbours(y);
      for (int y = rows_ - 2; y >= 1; --y)
        more |= ReachFromNeighbours(y);
    }
  }

  // Calls visit(x) for each hollow x of the shape's row y, in order.
  template <typename Visit>
  void ForEachHollowInRow(int y, Visit visit) const {
    const Word* open = Row(open_, y + 1);
    const Word* reached = Row(reached_, y + 1);
    for (std::size_t i = 0; i < words_; ++i) {
      for (Word hollow = open[i] & ~reached[i]; hollow != 0; hollow &= hollow - 1)
        visit(static_cast<int>(i) * kWordBits + std::countr_zero(hollow) - 1);
    }
  }

 private:
  Word* Row(std::vector<Word>& bits, int y) const {
    return bits.data() + static_cast<std::size_t>(y) * words_;
  }
  const Word* Row(const std::vector<Word>& bits, int y) const {
    return bits.data() + static_cast<std::size_t>(y) * words_;
  }
  void Set(std::vector<Word>& bits, int y, int column) const {
    Row(bits, y)[column / kWordBits] |= Word{1} << (column % kWordBits);
  }

  // Spreads row y's reached cells through its open runs, up through the words and
  // back down, each word handing on whether the run goes on into the next.
  void SpreadAlongRow(int y) {
    const Word* open = Row(open_, y);
    Word* reached = Row(reached_, y);
    Word carry = 0;
    for (std::size_t i = 0; i < words_; ++i) {
      reached[i] = SpreadUp(reached[i] | (carry & open[i]), open[i]);
      carry = reached[i] >> (kWordBits - 1);
    }
    carry = 0;
    for (std::size_t i = words_; i-- > 0;) {
      reached[i] = SpreadDown(reached[i] | ((carry << (kWordBits - 1)) & open[i]), open[i]);
      carry = reached[i] & 1;
    }
  }

  // Reaches the open cells of row y below or above a reached cell, and from them
  // along the row; whether that reached any new cell.
  bool ReachFromNeighbours(int y) {
    const Word* open = Row(open_, y);
    const Word* above = Row(reached_, y - 1);
    const Word* below = Row(reached_, y + 1);
    Word* reached = Row(reached_, y);
    bool more = false;
    for (std::size_t i = 0; i < words_; ++i) {
      const Word seeds = reached[i] | ((above[i] | below[i]) & open[i]);
      more |= seeds != reached[i];
      reached[i] = seeds;
    }
    if (more)
      SpreadAlongRow(y);
    return more;
  }

  int columns_;
  int rows_;
  std::size_t words_;
  std::vector<Word>& open_;
  std::vector<Word>& reached_;
};

Hollows::Hollows(int width, int height) : width_(width), height_(height) {}

bool Hollows::Contains(std::int64_t x, std::int64_t y) const {
  return std::binary_search(marked_.begin(), marked_.end(), ImagePixel{y, x});
}

void Hollows::AddEnclosedBy(const PixelMask& drawn) {
  BitGrid grid(drawn, scratch_open_, scratch_reached_);
  grid.FillFromMargin();

  // Found row by row, the new hollows come sorted; parts outside the image are
  // not looked at.
  const auto first_x = std::clamp<std::int64_t>(-drawn.left, 0, drawn.width);
  const auto end_x = std::clamp<std::int64_t>(width_ - drawn.left, 0, drawn.width);
  const auto first_y = static_cast<int>(std::clamp<std::int64_t>(-drawn.top, 0, drawn.height));
  const auto end_y =
      static_cast<int>(std::clamp<std::int64_t>(height_ - drawn.top, 0, drawn.height));
  found_.clear();
  for (int y = first_y; y < end_y; ++y) {
    grid.ForEachHollowInRow(y, [&](int x) {
      if (x >= first_x && x < end_x)
        found_.push_back({drawn.top + y, drawn.left + x});
    });
  }
  if (found_.empty())
    return;
  merged_.clear();
  std::set_union(marked_.begin(), marked_.end(), found_.begin(), found_.end(),
                 std::back_inserter(merged_));
  marked_.swap(merged_);
}
