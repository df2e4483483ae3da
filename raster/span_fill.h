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
  // the seed lies outside the grid or is not open. Uses no recursion: the stretches
  // of rows still to look at are kept on a stack, whose storage (with the mask of
  // reached cells) this object keeps from one fill to the next. The mask is
  // clear between fills, each fill clearing the runs it reached as it ends, so
  // a fill costs what it reaches rather than the size of the grid.
  template <typename IsOpen, typename Reached>
  void Fill(int width, int height, int x, int y, IsOpen is_open, Reached reached);

 private:
  // Columns first ... last of row y, still to look at: they lie beside a run
  // reached in the row `step` rows back (y - step), columns first ... last of
  // that row, all reached.
  struct Stretch {
    int first;
    int last;
    int y;
    int step;  // -1 or +1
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
  std::vector<Stretch> stretches_;
  std::vector<Run> runs_;
};

// Each stretch is read once, from left to right, and every run of open cells
// found in it is reached as soon as it ends, so a cell is asked about once for
// each reached run beside it. A run may reach past the stretch's ends; only what
// lies beyond them is looked at again in the row it was found from.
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
  const std::size_t seed = static_cast<std::size_t>(y) * row_length + static_cast<std::size_t>(x);
  if (!is_open(seed)) {
    return;
  }
  // The seed's own row is looked at first, as if from the row above, and that
  // row as if from the seed's: the seed is the one cell either has beside it.
  stretches_.assign({Stretch{x, x, y - 1, -1}, Stretch{x, x, y, 1}});
  while (!stretches_.empty()) {
    const Stretch s = stretches_.back();
    stretches_.pop_back();
    if (s.y < 0 || s.y >= height) {
      continue;
    }
    const std::size_t row_start = static_cast<std::size_t>(s.y) * row_length;
    const auto open = [&](int column) {
      const std::size_t cell = row_start + static_cast<std::size_t>(column);
      return visited[cell] == 0 && is_open(cell);
    };
    // Reaches columns first ... last of the stretch's row and looks beside them:
    // the whole run in the row ahead, and what it reaches past the stretch in
    // the row it came from.
    const auto reach = [&](int first, int last) {
      runs_.push_back(Run{row_start + static_cast<std::size_t>(first),
                          row_start + static_cast<std::size_t>(last)});
      Mark(runs_.back(), 1);
      reached(runs_.back().first, runs_.back().last);
      stretches_.push_back(Stretch{first, last, s.y + s.step, s.step});
      if (first < s.first) {
        stretches_.push_back(Stretch{first, s.first - 1, s.y - s.step, -s.step});
      }
      if (last > s.last) {
        stretches_.push_back(Stretch{s.last + 1, last, s.y - s.step, -s.step});
      }
    };
    int column = s.first;
    while (column <= s.last) {
      if (!open(column)) {
        ++column;
        continue;
      }
      int first = column;
      if (column == s.first) {
        while (first > 0 && open(first - 1)) {
          --first;
        }
      }
      int last = column;
      while (last + 1 < width && open(last + 1)) {
        ++last;
      }
      reach(first, last);
      column = last + 2;
    }
  }
  for (const Run& run : runs_) {
    Mark(run, 0);
  }
}
