#include "hollows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picture from rows of '#' (drawn) and '.' (open).
std::vector<std::uint8_t> Picture(const std::vector<std::string>& rows) {
  std::vector<std::uint8_t> drawn;
  for (const std::string& row : rows) {
    for (char c : row)
      drawn.push_back(c == '#' ? 1 : 0);
  }
  return drawn;
}

// The image's hollows as rows of 'h' and '.'.
std::vector<std::string> Marked(const Hollows& hollows, int width, int height) {
  std::vector<std::string> rows(height, std::string(width, '.'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (hollows.contains(x, y))
        rows[y][x] = 'h';
    }
  }
  return rows;
}

TEST(Hollows, MarksWhatTheDrawnPixelsWallOff) {
  // An "0" with a hollow, a "C" whose gap opens it, and a diagonal wall, which
  // shuts a 4-connected hollow.
  const std::vector<std::string> picture = {
      ".###...##..#.",  //
      ".#.#..#...#.#",  //
      ".#.#..#....#.",  //
      ".###...##....",  //
  };
  Hollows hollows(15, 6);
  hollows.AddEnclosedBy(1, 1, 13, 4, Picture(picture));
  const std::vector<std::string> expected = {
      "...............",  //
      "...............",  //
      "...h........h..",  //
      "...h...........",  //
      "...............",  //
      "...............",  //
  };
  EXPECT_EQ(Marked(hollows, 15, 6), expected);
}

TEST(Hollows, IgnoresWhatFallsOutsideTheImage) {
  const std::vector<std::string> picture = {"###", "#.#", "###"};
  Hollows hollows(4, 4);
  for (auto [x, y] : {std::pair{-1, -1}, {2, 2}, {-100000000000, 5}, {3, -1}}) {
    hollows.AddEnclosedBy(x, y, 3, 3, Picture(picture));
  }
  // Only the placements whose middle pixel lies in the image mark it: (0, 0) and (3, 3).
  const std::vector<std::string> expected = {"h...", "....", "....", "...h"};
  EXPECT_EQ(Marked(hollows, 4, 4), expected);
}

}  // namespace
