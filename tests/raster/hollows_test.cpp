#include "raster/hollows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "raster/pixel_mask.h"

namespace {

// A drawn shape placed at (left, top), from rows of '#' (drawn) and '.' (open).
PixelMask Picture(std::int64_t left, std::int64_t top, const std::vector<std::string>& rows) {
  PixelMask drawn = PixelMask::Clear(left, top, static_cast<int>(rows.front().size()),
                                     static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == '#')
        drawn.Set(static_cast<int>(x), static_cast<int>(y));
    }
  }
  return drawn;
}

// The image's hollows as rows of 'h' and '.'.
std::vector<std::string> Marked(const Hollows& hollows, int width, int height) {
  std::vector<std::string> rows(static_cast<std::size_t>(height),
                                std::string(static_cast<std::size_t>(width), '.'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (hollows.Contains(x, y))
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'h';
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
  hollows.AddEnclosedBy(Picture(1, 1, picture));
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

// An open pixel on the picture's border is never a hollow, even where drawn
// pixels shut it off from the rest of the picture, and a picture drawn all over
// has none.
TEST(Hollows, OpenPixelsOnTheBorderAreOutside) {
  Hollows hollows(5, 3);
  hollows.AddEnclosedBy(Picture(0, 0, {".####", "#...#", "#####"}));
  hollows.AddEnclosedBy(Picture(0, 0, {"#"}));
  const std::vector<std::string> expected = {".....", ".hhh.", "....."};
  EXPECT_EQ(Marked(hollows, 5, 3), expected);
}

TEST(Hollows, IgnoresWhatFallsOutsideTheImage) {
  const std::vector<std::string> picture = {"###", "#.#", "###"};
  Hollows hollows(4, 4);
  const std::pair<std::int64_t, std::int64_t> placements[] = {
      {-1, -1}, {2, 2}, {-100000000000, 5}, {3, -1}, {1, 100000000000}};
  for (const auto& [x, y] : placements) {
    hollows.AddEnclosedBy(Picture(x, y, picture));
  }
  // Only the placements whose middle pixel lies in the image mark it: (0, 0) and (3, 3).
  const std::vector<std::string> expected = {"h...", "....", "....", "...h"};
  EXPECT_EQ(Marked(hollows, 4, 4), expected);
}

}  // namespace

// The shading walks the hollows as a list: each once, row by row, left to right,
// whatever order and overlap the shapes came in.
TEST(Hollows, ListsEachHollowOnceInRowOrder) {
  Hollows hollows(12, 8);
  hollows.AddEnclosedBy(Picture(5, 4, {"####", "#..#", "####"}));
  hollows.AddEnclosedBy(Picture(1, 1, {"###", "#.#", "#.#", "###"}));
  hollows.AddEnclosedBy(Picture(4, 4, {"#####", "##..#", "#####"}));  // overlaps the first
  const std::vector<ImagePixel> expected = {{2, 2}, {3, 2}, {5, 6}, {5, 7}};
  EXPECT_EQ(hollows.Pixels(), expected);
}
