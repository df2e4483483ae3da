#include "raster/span_fill.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// How often each cell of a picture ('#' closed, anything else open) is reached
// from (x, y): '1' once, '2' to '9' more often, '.' or '#' never. The cells'
// openness never changes, so a fill that forgot a reached cell would reach it
// again, which painting alone never shows.
Rows TimesReached(const Rows& picture, int x, int y, SpanFill& fill) {
  Rows times = picture;
  const int width = picture.empty() ? 0 : static_cast<int>(picture.front().size());
  const int height = static_cast<int>(picture.size());
  const auto at = [&](Rows& rows, std::size_t cell) -> char& {
    return rows[cell / static_cast<std::size_t>(width)][cell % static_cast<std::size_t>(width)];
  };
  Rows unchanged = picture;
  fill.Fill(
      width, height, x, y, [&](std::size_t cell) { return at(unchanged, cell) != '#'; },
      [&](std::size_t first, std::size_t last) {
        for (std::size_t cell = first; cell <= last; ++cell) {
          char& mark = at(times, cell);
          mark = mark == '.' ? '1' : static_cast<char>(mark + (mark < '9' ? 1 : 0));
        }
      });
  return times;
}

TEST(SpanFill, ReachesEachLinkedCellOnceAndNothingElse) {
  struct Case {
    std::string_view what;
    Rows picture;
    int x, y;
    Rows expected;
  };
  const Case cases[] = {
      {"a run that must be entered again from below and from above",
       {"#.#.#.#",  //
        "#.#.#.#",  //
        "#.....#",  //
        "###.###",  //
        "#.....#"},
       3,
       4,
       {"#1#1#1#",  //
        "#1#1#1#",  //
        "#11111#",  //
        "###1###",  //
        "#11111#"}},
      {"a spiral, whose one path turns back on itself",
       {".......",  //
        "######.",  //
        "......#",  //
        ".####.#",  //
        ".#..#.#",  //
        ".#.##.#",  //
        ".#....#"},
       0,
       0,
       {"1111111",  //
        "######1",  //
        "......#",  //
        ".####.#",  //
        ".#..#.#",  //
        ".#.##.#",  //
        ".#....#"}},
      {"a diagonal gap lets nothing through",
       {"..#",  //
        ".#.",  //
        "#.."},
       0,
       0,
       {"11#",  //
        "1#.",  //
        "#.."}},
      {"a seed on a closed cell", {"#."}, 0, 0, {"#."}},
      {"a seed left of the grid", {".."}, -1, 0, {".."}},
      {"a seed below the grid", {".."}, 0, 1, {".."}},
      {"a grid without cells", {}, 0, 0, {}},
  };
  SpanFill fill;  // One fill for all the cases: its kept storage must not leak into the next.
  for (const Case& c : cases) {
    EXPECT_EQ(TimesReached(c.picture, c.x, c.y, fill), c.expected) << c.what;
  }
}

// What a fill from (x, y) must reach, found apart from the traversal by a
// breadth-first walk from cell to cell: '1' on each cell reached, the picture's
// own character elsewhere.
Rows ReachedOneByOne(const Rows& picture, int x, int y) {
  Rows reached = picture;
  const auto open = [&](int cx, int cy) {
    return cy >= 0 && cy < static_cast<int>(picture.size()) && cx >= 0 &&
           cx < static_cast<int>(picture[static_cast<std::size_t>(cy)].size()) &&
           reached[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] == '.';
  };
  std::deque<std::pair<int, int>> queue;
  const auto enter = [&](int cx, int cy) {
    if (open(cx, cy)) {
      reached[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] = '1';
      queue.emplace_back(cx, cy);
    }
  };
  enter(x, y);
  while (!queue.empty()) {
    const auto [cx, cy] = queue.front();
    queue.pop_front();
    enter(cx - 1, cy);
    enter(cx + 1, cy);
    enter(cx, cy - 1);
    enter(cx, cy + 1);
  }
  return reached;
}

// Random pictures of every density, from mazes of single cells to open fields,
// against the walk from cell to cell: the same cells, each reached once.
TEST(SpanFill, ReachesWhatAWalkFromCellToCellReaches) {
  std::mt19937 random(20270105);
  SpanFill fill;
  for (int round = 0; round < 2000; ++round) {
    const int width = std::uniform_int_distribution(1, 14)(random);
    const int height = std::uniform_int_distribution(1, 14)(random);
    const double closed = std::uniform_real_distribution(0.0, 0.7)(random);
    Rows picture(static_cast<std::size_t>(height),
                 std::string(static_cast<std::size_t>(width), '.'));
    for (std::string& row : picture) {
      for (char& cell : row) {
        cell = std::bernoulli_distribution(closed)(random) ? '#' : '.';
      }
    }
    const int x = std::uniform_int_distribution(0, width - 1)(random);
    const int y = std::uniform_int_distribution(0, height - 1)(random);
    const Rows expected = ReachedOneByOne(picture, x, y);
    const Rows times = TimesReached(picture, x, y, fill);
    ASSERT_EQ(times, expected) << "from (" << x << ", " << y << ") in\n"
                               << testing::PrintToString(picture);
  }
}

}  // namespace
