#pragma once

// The traversal behind the border fill: from a seed cell it reaches each cell
// linked to it through horizontal and vertical steps between open cells, one
// horizontal run at a time. It knows nothing of colours: the caller says which
// cells are open and what reaching a run means, and the border fill paints the
// runs it is given.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class SpanFill {
 public:
  // Visits the cells of a width x height grid, kept row after row so that the
  // cell (x, y) is number y * width + x, reachable from (x, y): calls
  // `reached(first, last)` once for each run of cells it reaches, cells first to
  // last of one row, and never reaches a cell twice. `is_open(cell)` says whether
  // a cell may be entered; it is asked only about cells not yet reached, so
  // `reached` may change what it would answer for them. Nothing is reached when
  // the seed lies outside the grid or is not open. Uses no recursion: the runs
  // still to look around are kept on a stack, whose storage (with the mask of
  // reached cells) this object keeps from one fill to the next. The mask is
  // clear between fills, each fill clearing the runs it reached as it ends, so
  // a fill costs what it reaches rather than the size of the grid.
  template <typename IsOpen, typename Reached>
  void Fill(int width, int height, int x, int y, IsOpen is_open, Reached reached);

 private:
  struct Seed {
    std::size_t cell;
    int y;
  };
  struct Run {
    std::size_t first;
    std::size_t last;
  };

  void Mark(const Run& run, std::uint8_t value) {
    std::fill(visited_.begin() + static_cast<std::ptrdiff_t>(run.first),
              visited_.begin() + static_cast<std::ptrdiff_t>(run.last) + 1, value);
  }

  std::vector<std::uint8_t> visited_;
  std::vector<Seed> seeds_;
  std::vector<Run> runs_;
};

template <typename IsOpen, typename Reached>
void SpanFill::Fill(int width, int height, int x, int y, IsOpen is_open, Reached reached) {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return;
  }
  const auto row_length = static_cast<std::size_t>(width);
  const std::size_t cells = row_length * static_cast<std::size_t>(height);
  if (visited_.size() != cells) {
    visited_.assign(cells, 0);
  }
  runs_.clear();
  const auto open = [&](std::size_t cell) { return visited_[cell] == 0 && is_open(cell); };
  seeds_.assign(1, Seed{static_cast<std::size_t>(y) * row_length + static_cast<std::size_t>(x), y});
  while (!seeds_.empty()) {
    const Seed seed = seeds_.back();
    seeds_.pop_back();
    if (!open(seed.cell)) {
      continue;
    }
    // Cells are counted from the start of the seed's row; indices stay within it.
    const std::size_t row_start = static_cast<std::size_t>(seed.y) * row_length;
    std::size_t first = seed.cell;
    while (first > row_start && open(first - 1)) {
      --first;
    }
    std::size_t last = seed.cell;
    while (last + 1 < row_start + row_length && open(last + 1)) {
      ++last;
    }
    runs_.push_back(Run{first, last});
    Mark(runs_.back(), 1);
    reached(first, last);
    // One seed per run of open cells above and below the run just reached.
    const auto look_at_row = [&](int row, std::size_t row_first) {
      bool in_run = false;
      for (std::size_t cell = row_first; cell <= row_first + (last - first); ++cell) {
        const bool cell_open = open(cell);
        if (cell_open && !in_run) {
          seeds_.push_back(Seed{cell, row});
        }
        in_run = cell_open;
      }
    };
    if (seed.y > 0) {
      look_at_row(seed.y - 1, first - row_length);
    }
    if (seed.y + 1 < height) {
      look_at_row(seed.y + 1, first + row_length);
    }
  }
  for (const Run& run : runs_) {
    Mark(run, 0);
  }
}
