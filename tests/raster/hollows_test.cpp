#include "raster/hollows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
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

namespace {

// The hollows of one shape by the plain definition, one pixel at a time: the
// open pixels that no 4-connected path of open pixels links to the border.
std::vector<ImagePixel> HollowsByWalking(const PixelMask& drawn) {
  const auto at = [&](std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(y * drawn.width + x);
  };
  std::vector<bool> outside(drawn.pixels.size(), false);
  std::vector<std::pair<std::int64_t, std::int64_t>> todo;
  const auto enter = [&](std::int64_t x, std::int64_t y) {
    if (x >= 0 && y >= 0 && x < drawn.width && y < drawn.height && drawn.pixels[at(x, y)] == 0 &&
        !outside[at(x, y)]) {
      outside[at(x, y)] = true;
      todo.emplace_back(x, y);
    }
  };
  for (std::int64_t x = 0; x < drawn.width; ++x) {
    enter(x, 0);
    enter(x, drawn.height - 1);
  }
  for (std::int64_t y = 0; y < drawn.height; ++y) {
    enter(0, y);
    enter(drawn.width - 1, y);
  }
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    enter(x - 1, y);
    enter(x + 1, y);
    enter(x, y - 1);
    enter(x, y + 1);
  }
  std::vector<ImagePixel> hollows;
  for (std::int64_t y = 0; y < drawn.height; ++y) {
    for (std::int64_t x = 0; x < drawn.width; ++x) {
      if (drawn.pixels[at(x, y)] == 0 && !outside[at(x, y)])
        hollows.push_back({drawn.top + y, drawn.left + x});
    }
  }
  return hollows;
}

}  // namespace

// Shapes wider than a machine word, whose runs and hollows cross from word to
// word, and a spiral, whose way out winds up and down many times, agree with the
// plain definition; so do random shapes of every width up to three words.
TEST(Hollows, AgreeWithWalkingThePixels) {
  std::vector<PixelMask> shapes;
  std::vector<std::string> wide(5, std::string(150, '.'));
  wide[1] = "." + std::string(148, '#') + ".";
  wide[2] = ".#" + std::string(61, '.') + "#" + std::string(84, '.') + "#.";
  wide[3] = wide[1];
  shapes.push_back(Picture(3, 2, wide));
  shapes.push_back(Picture(0, 0,
                           {
                               "###########",  //
                               "#.........#",  //
                               "#.#######.#",  //
                               "#.#.....#.#",  //
                               "#.#.###.#.#",  //
                               "#.#.#.#.#.#",  //
                               "#.#.#...#.#",  //
                               "#.#.#####.#",  //
                               "#.#.......#",  //
                               "#.#########",  //
                               "#..........",  //
                           }));
  std::mt19937 random(20261216);
  for (int width = 1; width <= 192; ++width) {
    PixelMask drawn = PixelMask::Clear(width, 1, width, 1 + width % 23);
    for (std::uint8_t& pixel : drawn.pixels)
      pixel = random() % 5 < 2 ? 1 : 0;
    shapes.push_back(std::move(drawn));
  }
  for (const PixelMask& shape : shapes) {
    Hollows hollows(1000, 1000);
    hollows.AddEnclosedBy(shape);
    EXPECT_EQ(hollows.Pixels(), HollowsByWalking(shape)) << "width " << shape.width;
  }
}
