/*
 * Checks a fill that spreads from a seed pixel through horizontal and vertical neighbours,
 * painting over whatever it meets until it reaches the border colour. The free function is run on
 * a bare vector, where results are compared pixel by pixel. The Raster method is run on pictures
 * written as rows of characters: each is turned into a raster, filled, and rendered back to text
 * to be compared whole, so a stray pixel fails as surely as a missed one. A last test counts the
 * painted pixels of a large image without a border.
 */
#include "raster/border_fill.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "raster/raster.h"
#include "tests/raster/raster_pictures.h"

namespace {

using namespace raster_pictures;

// ---------------------------------------------------------------------------
// BorderFill on a bare buffer

// The fill works on any row-major buffer, and an image without pixels or a seed
// off the image leave the buffer as it was.
TEST(BorderFill, PaintsARowMajorBufferAndIgnoresSeedsOffIt) {
  constexpr std::uint32_t o = kBackground;
  constexpr std::uint32_t b = kPen;
  constexpr std::uint32_t w = kWhite;
  std::vector<std::uint32_t> pixels = {o, o, b, o,  //
                                       o, b, o, o,  //
                                       o, o, b, o};
  // From (0, 2) the fill takes (1, 2), climbs column 0 and takes (1, 0). The pixel (2, 1) touches
  // the painted part only at corners, so it and the right side keep their colour.
  BorderFill(pixels.data(), 4, 3, 0, 2, b, w);
  EXPECT_EQ(pixels, (std::vector<std::uint32_t>{w, w, b, o, w, b, o, o, w, w, b, o}));

  const std::vector<std::uint32_t> before = pixels;
  // Column 4 is one past the row's end. Taken as a plain index, 0 * 4 + 4 would land on the first
  // pixel of row 1, so x must be checked against the width by itself.
  BorderFill(pixels.data(), 4, 3, 4, 0, b, kRed);
  BorderFill(pixels.data(), 4, 3, 0, -1, b, kRed);
  EXPECT_EQ(pixels, before);
  BorderFill(nullptr, 0, 0, 0, 0, b, kRed);
  // Here the buffer is real and the height is 3, but with a width of 0 even the seed (0, 0) lies
  // off the image.
  BorderFill(pixels.data(), 0, 3, 0, 0, b, kRed);
  EXPECT_EQ(pixels, before);
}

// ---------------------------------------------------------------------------
// BorderFill

TEST(RasterBorderFill, FillsWhatIsReachableWithoutCrossingTheBorder) {
  // Seeds are 64-bit so that a case can pass the extreme coordinates. The border and brush are
  // picture characters, set by position with the border first; swapping them would still compile.
  struct Case {
    std::string_view what;
    Rows before;
    std::int64_t x, y;
    char border, brush;
    Rows after;
  };
  // The border lies where x + y is 5, so its pixels touch only at corners.
  const Rows diagonal = {".....#", "....#.", "...#..", "..#...", ".#....", "#....."};
  const Rows room = {".......", ".###...", ".#.#...", ".###...", "......."};
  // When the brush equals a colour already there, the fill can't take that colour as a sign of a
  // finished pixel: the seed (1, 0) is 'r' before an 'r' fill, yet its whole side must be painted.
  const Case cases[] = {
      {"a one-pixel diagonal stops a 4-connected fill",
       diagonal,
       0,
       0,
       '#',
       'o',
       {"ooooo#", "oooo#.", "ooo#..", "oo#...", "o#....", "#....."}},
      {"the other side of the diagonal",
       diagonal,
       5,
       5,
       '#',
       'o',
       {".....#", "....#o", "...#oo", "..#ooo", ".#oooo", "#ooooo"}},
      {"a gap in the line lets the fill through",
       {".....#", "....#.", "......", "..#...", ".#....", "#....."},
       0,
       0,
       '#',
       'o',
       {"ooooo#", "oooo#o", "oooooo", "oo#ooo", "o#oooo", "#ooooo"}},
      {"a seed on the border paints nothing", diagonal, 3, 2, '#', 'o', diagonal},
      {"a seed left of the image paints nothing", diagonal, -1, 0, '#', 'o', diagonal},
      {"a seed below the image paints nothing", diagonal, 0, 6, '#', 'o', diagonal},
      {"a seed far away paints nothing", diagonal, kMin64, kMax64, '#', 'o', diagonal},
      {"a brush equal to the border still ends",
       diagonal,
       0,
       0,
       '#',
       '#',
       {"######", "#####.", "####..", "###...", "##....", "#....."}},
      {"other colours are painted over",
       {".r...#", "..r.#.", "...#..", "..#.r.", ".#....", "#....."},
       0,
       0,
       '#',
       'o',
       {"ooooo#", "oooo#.", "ooo#..", "oo#.r.", "o#....", "#....."}},
      {"a brush equal to a colour on the way still ends",
       {".r...#", "..r.#.", "...#..", "..#.r.", ".#....", "#....."},
       1,
       0,
       '#',
       'r',
       {"rrrrr#", "rrrr#.", "rrr#..", "rr#.r.", "r#....", "#....."}},
      {"a border of another colour",
       {"..r..", ".r.r.", "..r..", "....."},
       2,
       1,
       'r',
       'o',
       {"..r..", ".ror.", "..r..", "....."}},
      {"filling round a closed room leaves it alone",
       room,
       0,
       0,
       '#',
       'o',
       {"ooooooo", "o###ooo", "o#.#ooo", "o###ooo", "ooooooo"}},
      {"filling inside the room stays in it",
       room,
       2,
       2,
       '#',
       'o',
       {".......", ".###...", ".#o#...", ".###...", "......."}},
      {"a winding corridor needs spans pushed up and down",
       {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#", "#########"},
       4,
       3,
       '#',
       'o',
       {"#########", "#ooooooo#", "#o#####o#", "#o#ooo#o#", "#o#o#o#o#", "#ooo#ooo#", "#########"}},
      {"a comb whose teeth hang down",
       {"..........", ".#.#.#.#..", ".#.#.#.#..", ".#.#.#.#.#", ".#.#.#.##."},
       0,
       4,
       '#',
       'o',
       {"oooooooooo", "o#o#o#o#oo", "o#o#o#o#oo", "o#o#o#o#o#", "o#o#o#o##."}},
  };
  for (const Case& c : cases) {
    Raster raster = FromPicture(c.before);
    raster.BorderFill(c.x, c.y, ColourOf(c.border), ColourOf(c.brush));
    EXPECT_EQ(Render(raster), Join(c.after)) << c.what << ": BorderFill(" << c.x << ", " << c.y
                                             << ", '" << c.border << "', '" << c.brush << "') on\n"
                                             << Join(c.before);
  }
}

TEST(RasterBorderFill, FillsAWholeOpenImage) {
  Raster raster(645, 419, kBackground);
  // Red is neither the border nor the brush, so this pixel must be painted over and not stop the
  // fill.
  raster.SetPixel(300, 200, kRed);
  // The seed is the last pixel, so the fill has to work its way up and left to reach all 645 * 419
  // = 270255 pixels.
  raster.BorderFill(644, 418, kPen, kWhite);
  EXPECT_EQ(PixelsOf(raster, kWhite).size(), std::size_t{645} * 419);
}

}  // namespace
