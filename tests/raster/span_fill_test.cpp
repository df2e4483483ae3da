#include "raster/span_fill.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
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

}  // namespace
