#pragma once

// The traversal behind every fill of a grid of cells: from a seed cell it
// reaches each cell linked to it through horizontal and vertical steps between
// open cells, one horizontal run at a time. It knows nothing of colours: the
// caller says which cells are open and what reaching a run means. The border
// fill paints the runs it is given; the hollows keep them as the outside of a
// shape.

#include <cstddef>
#include <cstdint>
#include <vector>

class SpanFill {
 public:
  // Visits the cells of a width x height grid reachable from (x, y): calls
  // `reached(y, first_x, last_x)` once for each run of cells it reaches, and
  // never reaches a cell twice. `is_open(x, y)` says whether the cell at (x, y)
  // may be entered; it is asked only about cells not yet reached, so `reached`
  // may change what it would answer for them. Nothing is reached when the seed
  // lies outside the grid or is not open. Uses no recursion: the runs still to
  // look around are kept on a stack, whose storage (with the mask of reached
  // cells) this object keeps from one fill to the next.
  template <typename IsOpen, typename Reached>
  void Fill(int width, int height, int x, int y, IsOpen is_open, Reached reached);

 private:
  struct Seed {
    int x;
    int y;
  };

  std::size_t Cell(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  std::vector<std::uint8_t> visited_;
  std::vector<Seed> seeds_;
};

template <typename IsOpen, typename Reached>
void SpanFill::Fill(int width, int height, int x, int y, IsOpen is_open, Reached reached) {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return;
  }
  width_ = width;
  visited_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const auto open = [&](int cell_x, int cell_y) {
    return visited_[Cell(cell_x, cell_y)] == 0 && is_open(cell_x, cell_y);
  };
  seeds_.assign(1, Seed{x, y});
  while (!seeds_.empty()) {
    const Seed seed = seeds_.back();
    seeds_.pop_back();
    if (!open(seed.x, seed.y)) {
      continue;
    }
    int left = seed.x;
    while (left > 0 && open(left - 1, seed.y)) {
      --left;
    }
    int right = seed.x;
    while (right + 1 < width && open(right + 1, seed.y)) {
      ++right;
    }
    for (int cell_x = left; cell_x <= right; ++cell_x) {
      visited_[Cell(cell_x, seed.y)] = 1;
    }
    reached(seed.y, left, right);
    // One seed per run of open cells above and below the run just reached.
    for (const int row : {seed.y - 1, seed.y + 1}) {
      if (row < 0 || row >= height) {
        continue;
      }
      bool in_run = false;
      for (int cell_x = left; cell_x <= right; ++cell_x) {
        const bool cell_open = open(cell_x, row);
        if (cell_open && !in_run) {
          seeds_.push_back(Seed{cell_x, row});
        }
        in_run = cell_open;
      }
    }
  }
}
