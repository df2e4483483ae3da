#include "raster/glyph_run.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "raster/raster.h"

namespace {

constexpr std::uint32_t kBackground = 0xFFF0F0F0;
constexpr std::uint32_t kCell = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF000000;
constexpr int kHeight = 3;

// A glyph from rows of '#' and '.', kHeight rows of its width.
Glyph MakeGlyph(int advance, int left, const std::vector<std::string>& rows) {
  Glyph glyph{advance, left, static_cast<int>(rows.front().size()), {}};
  for (const std::string& row : rows) {
    for (char c : row)
      glyph.mask.push_back(c == '#' ? 1 : 0);
  }
  return glyph;
}

std::string Picture(const Raster& raster) {
  std::string text;
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      const std::uint32_t c = raster.Pixel(x, y);
      text += c == kInk ? '#' : c == kCell ? 'w' : '.';
    }
    text += '\n';
  }
  return text;
}

std::string Picture(const PixelMask& mask) {
  std::string text;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x)
      text += mask.Has(x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}

// "L" of advance 3, a space, and a "/" of advance 2 that reaches one column back
// into the cell before it and one beyond its own.
struct GlyphsOfRun {
  Glyph ell = MakeGlyph(3, 0, {"#..", "#..", "##."});
  Glyph space = MakeGlyph(1, 0, {".", ".", "."});
  Glyph slash = MakeGlyph(2, -1, {"...#", "..#.", ".#.."});
  std::vector<const Glyph*> glyphs{&ell, &space, &slash};
};

TEST(GlyphRun, WidthIsTheSumOfTheAdvances) {
  const GlyphsOfRun run;
  EXPECT_EQ(GlyphRunWidth(run.glyphs), 6);
  EXPECT_EQ(GlyphRunWidth({}), 0);
}

// The cells take the cell colour, the glyphs the ink, even beyond the cells; the
// mask tells the glyph pixels within the cells.
TEST(GlyphRun, DrawsCellsAndInkAndReturnsTheInkWithinTheCells) {
  const GlyphsOfRun run;
  Raster raster(9, 4, kBackground);
  const PixelMask drawn = DrawGlyphRun(raster, 1, 0, kHeight, run.glyphs, kCell, kInk);
  EXPECT_EQ(Picture(raster),
            ".#wwwww#.\n"
            ".#wwww#..\n"
            ".##ww#w..\n"
            ".........\n");
  EXPECT_EQ(drawn.left, 1);
  EXPECT_EQ(drawn.top, 0);
  EXPECT_EQ(Picture(drawn),
            "#.....\n"
            "#....#\n"
            "##..#.\n");
}

// Off the image nothing is drawn, but the mask still tells the glyphs' pixels.
TEST(GlyphRun, ReturnsTheInkWhereverTheRunLies) {
  const GlyphsOfRun run;
  Raster raster(4, 4, kBackground);
  const PixelMask drawn = DrawGlyphRun(raster, -100000000000, 2, kHeight, run.glyphs, kCell, kInk);
  EXPECT_EQ(Picture(raster), "....\n....\n....\n....\n");
  EXPECT_EQ(drawn.left, -100000000000);
  EXPECT_EQ(drawn.top, 2);
  EXPECT_EQ(Picture(drawn),
            "#.....\n"
            "#....#\n"
            "##..#.\n");
}

}  // namespace
