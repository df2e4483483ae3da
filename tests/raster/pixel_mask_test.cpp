/*
 * Checks WalledOffBy, which finds the open pixels a shape shuts in, and HasAt, which looks a pixel
 * up in image coordinates. Shapes are written as rows of text, turned into masks by Picture and
 * back into text by Render, so a failure prints readable rows. Small hand-drawn cases state their
 * answer directly; larger ones are compared with WalledOffByWalking, a flood fill from the border.
 * Set and Has count from the mask's own corner, while left and top place that corner in the image.
 */
#include "raster/pixel_mask.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// A shape placed at (left, top), from rows of '#' (the shape's) and '.' (open).
PixelMask Picture(std::int64_t left, std::int64_t top, const Rows& rows) {
  // The first row alone gives the width, so a picture needs at least one row, and no later row may
  // have a '#' beyond the first one's length.
  PixelMask shape = PixelMask::Clear(left, top, static_cast<int>(rows.front().size()),
                                     static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == '#')
        shape.Set(static_cast<int>(x), static_cast<int>(y));
    }
  }
  return shape;
}

// A mask as rows of `set` and '.'.
Rows Render(const PixelMask& mask, char set) {
  Rows rows(static_cast<std::size_t>(mask.height),
            std::string(static_cast<std::size_t>(mask.width), '.'));
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.Has(x, y))
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = set;
    }
  }
  return rows;
}

// What the shape walls off by the plain definition, one pixel at a time: the
// open pixels that no 4-connected path of open pixels links to the border.
PixelMask WalledOffByWalking(const PixelMask& shape) {
  PixelMask outside = PixelMask::Clear(0, 0, shape.width, shape.height);
  std::vector<std::pair<int, int>> todo;
  const auto enter = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < shape.width && y < shape.height && !shape.Has(x, y) &&
        !outside.Has(x, y)) {
      // Marked when it is put on the list, not when it is taken off, so no pixel is listed twice
      // and the walk comes to an end.
      outside.Set(x, y);
      todo.emplace_back(x, y);
    }
  };
  // Every open border pixel is a start of its own, since the shape may cut the outside into
  // separate parts. Corners come up twice; the second time enter turns them down.
  for (int x = 0; x < shape.width; ++x) {
    enter(x, 0);
    enter(x, shape.height - 1);
  }
  for (int y = 0; y < shape.height; ++y) {
    enter(0, y);
    enter(shape.width - 1, y);
  }
  while (!todo.empty()) {
    // A copy, not a reference: pop_back and the calls to enter change the vector underneath.
    const auto [x, y] = todo.back();
    todo.pop_back();
    enter(x - 1, y);
    enter(x + 1, y);
    enter(x, y - 1);
    enter(x, y + 1);
  }
  PixelMask walled_off = PixelMask::Clear(shape.left, shape.top, shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (!shape.Has(x, y) && !outside.Has(x, y))
        walled_off.Set(x, y);
    }
  }
  return walled_off;
}

TEST(WalledOffBy, KeepsWhatTheShapesOwnPixelsShutIn) {
  struct Case {
    std::string_view what;
    Rows shape;
    Rows walled_off;
  };
  // In the first picture (11, 1) has shape pixels on all four sides and touches open ones only
  // diagonally, so it counts as shut in.
  const Case cases[] = {
      {"an 0 shuts in its hollow, a C with a gap does not, and a diagonal wall, which a "
       "4-connected path cannot cross, shuts in the pixel it rounds",
       {".###...##..#.",  //
        ".#.#..#...#.#",  //
        ".#.#..#....#.",  //
        ".###...##...."},
       {".............",  //
        "..w........w.",  //
        "..w..........",  //
        "............."}},
      {"an open pixel on the border is outside, even where the shape cuts it off",
       {".####", "#...#", "#####"},
       {".....", ".www.", "....."}},
      {"a shape drawn all over walls off nothing", {"###", "###"}, {"...", "..."}},
      {"nor does a shape without pixels", {"....", "...."}, {"....", "...."}},
      {"two rings side by side each keep their own inside",
       {"###.###", "#.#.#.#", "###.###"},
       {".......", ".w...w.", "......."}},
  };
  for (const Case& c : cases) {
    // The top edge does not fit in 32 bits and the left one is negative, so the origin must come
    // through at full width and with its sign.
    const PixelMask shape = Picture(-7, 100000000000, c.shape);
    const PixelMask walled_off = WalledOffBy(shape);
    EXPECT_EQ(walled_off.left, shape.left) << c.what;
    EXPECT_EQ(walled_off.top, shape.top) << c.what;
    EXPECT_EQ(Render(walled_off, 'w'), c.walled_off) << c.what;
  }
}

// Wide shapes, a spiral, whose way out winds up and down many times, and random
// shapes of many sizes agree with the plain definition.
TEST(WalledOffBy, AgreesWithWalkingThePixels) {
  std::vector<PixelMask> shapes;
  Rows wide(5, std::string(150, '.'));
  wide[1] = "." + std::string(148, '#') + ".";
  // Splits the hollow with a wall at column 63: columns 2 to 62 and 64 to 147 are two separate
  // insides.
  wide[2] = ".#" + std::string(61, '.') + "#" + std::string(84, '.') + "#.";
  wide[3] = wide[1];
  shapes.push_back(Picture(3, 2, wide));
  // The spiral's single corridor runs from (5, 5) out to the bottom row, so nothing in it is
  // walled off.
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
    PixelMask shape = PixelMask::Clear(width, 1, width, 1 + width % 23);
    for (std::uint8_t& pixel : shape.pixels)
      pixel = random() % 5 < 2 ? 1 : 0;
    shapes.push_back(std::move(shape));
  }
  for (const PixelMask& shape : shapes) {
    // Only sizes and pixels are compared here; the origin is checked in the test above.
    EXPECT_EQ(Render(WalledOffBy(shape), 'w'), Render(WalledOffByWalking(shape), 'w'))
        << "width " << shape.width << ", height " << shape.height;
  }
}

// HasAt reads the mask in image coordinates and answers no outside its rectangle.
TEST(PixelMask, HasAtReadsImageCoordinates) {
  const PixelMask shape = Picture(-2, 5, {"#.", ".#"});
  const struct {
    std::int64_t x, y;
    bool has;
  } cases[] = {{-2, 5, true},  {-1, 5, false}, {-1, 6, true},  {-2, 6, false},
               {-3, 5, false}, {0, 6, false},  {-1, 4, false}, {-1, 7, false}};
  for (const auto& c : cases)
    EXPECT_EQ(shape.HasAt(c.x, c.y), c.has) << "(" << c.x << ", " << c.y << ")";
}

}  // namespace
