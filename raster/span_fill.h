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
  // A cell to start a run from, found in the row `step` rows away from the run
  // it was found beside: columns parent_first ... parent_last of that row, all
  // reached already.
  struct Seed {
    int x;
    int y;
    int step;  // -1, +1, or 0 for the fill's own seed, which has no parent
    int parent_first;
    int parent_last;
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
  // Through a pointer of its own: bytes may alias anything, so the vector's
  // would be read again after every store.
  const std::uint8_t* const visited = visited_.data();
  const auto open = [visited, &is_open](std::size_t cell) {
    return visited[cell] == 0 && is_open(cell);
  };
  seeds_.assign(1, Seed{x, y, 0, 1, 0});
  while (!seeds_.empty()) {
    const Seed seed = seeds_.back();
    seeds_.pop_back();
    const std::size_t row_start = static_cast<std::size_t>(seed.y) * row_length;
    if (!open(row_start + static_cast<std::size_t>(seed.x))) {
      continue;
    }
    int first = seed.x;
    while (first > 0 && open(row_start + static_cast<std::size_t>(first) - 1)) {
      --first;
    }
    int last = seed.x;
    while (last + 1 < width && open(row_start + static_cast<std::size_t>(last) + 1)) {
      ++last;
    }
    runs_.push_back(Run{row_start + static_cast<std::size_t>(first),
                        row_start + static_cast<std::size_t>(last)});
    Mark(runs_.back(), 1);
    reached(runs_.back().first, runs_.back().last);
    // One seed per run of open cells in columns from ... to of the row `step`
    // rows away.
    const auto look_at_row = [&](int step, int from, int to) {
      const std::size_t start = static_cast<std::size_t>(seed.y + step) * row_length;
      bool in_run = false;
      for (int column = from; column <= to; ++column) {
        const bool cell_open = open(start + static_cast<std::size_t>(column));
        if (cell_open && !in_run) {
          seeds_.push_back(Seed{column, seed.y + step, step, first, last});
        }
        in_run = cell_open;
      }
    };
    for (const int step : {-1, 1}) {
      if (seed.y + step < 0 || seed.y + step >= height) {
        continue;
      }
      if (step == -seed.step) {
        // The row the run was found from: its parent run is reached, so only
        // the columns this run reaches past it are looked at.
        look_at_row(step, first, std::min(last, seed.parent_first - 1));
        look_at_row(step, std::max(first, seed.parent_last + 1), last);
      } else {
        look_at_row(step, first, last);
      }
    }
  }
  for (const Run& run : runs_) {
    Mark(run, 0);
  }
}
