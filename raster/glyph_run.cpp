/*
 * Walks a pen along the glyphs, moving it by each advance, to measure a run, paint its ink or
 * record that ink as a mask. DrawGlyphRun joins the three. Painted ink may overhang the cells,
 * while the mask is cut to them.
 */
#include "raster/glyph_run.h"

#include <algorithm>

std::int64_t GlyphRunWidth(std::span<const Glyph* const> glyphs) {
  std::int64_t width = 0;
  for (const Glyph* glyph : glyphs) {
    width += glyph->advance;
  }
  return width;
}

void DrawGlyphInk(Raster& raster, std::int64_t x, std::int64_t y, int height,
                  std::span<const Glyph* const> glyphs, std::uint32_t ink_colour) {
  std::int64_t pen_x = x;
  for (const Glyph* glyph : glyphs) {
    // A glyph without pixels still moves the pen.
    if (glyph->width > 0)
      raster.DrawMask(pen_x + glyph->left, y, glyph->width, height, glyph->mask.data(), ink_colour);
    pen_x += glyph->advance;
  }
}

PixelMask GlyphRunPixels(std::int64_t x, std::int64_t y, int height,
                         std::span<const Glyph* const> glyphs) {
  const std::int64_t width = GlyphRunWidth(glyphs);
  PixelMask pixels = PixelMask::Clear(x, y, static_cast<int>(width), height);
  // Mask columns count from the run's left edge, so the pen starts at 0, not x.
  std::int64_t pen_x = 0;
  for (const Glyph* glyph : glyphs) {
    // The glyph's columns that fall within the cells.
    const std::int64_t glyph_x = pen_x + glyph->left;
    // With width 6, glyph_x 4 and a glyph 3 wide, columns 0 and 1 are kept and column 2 is
    // dropped.
    const auto first_column = static_cast<int>(std::clamp<std::int64_t>(-glyph_x, 0, glyph->width));
    const auto end_column =
        static_cast<int>(std::clamp<std::int64_t>(width - glyph_x, 0, glyph->width));
    const std::uint8_t* ink = glyph->mask.data();
    for (int row = 0; row < height; ++row, ink += glyph->width) {
      for (int column = first_column; column < end_column; ++column) {
        if (ink[column] != 0)
          pixels.Set(static_cast<int>(glyph_x + column), row);
      }
    }
    pen_x += glyph->advance;
  }
  return pixels;
}

PixelMask DrawGlyphRun(Raster& raster, std::int64_t x, std::int64_t y, int height,
                       std::span<const Glyph* const> glyphs, std::uint32_t cell_colour,
                       std::uint32_t ink_colour) {
  // All cells are filled before any ink, so ink reaching into a neighbouring cell is not painted
  // over.
  raster.FillRect(x, y, x + GlyphRunWidth(glyphs), y + height, cell_colour);
  DrawGlyphInk(raster, x, y, height, glyphs, ink_colour);
  return GlyphRunPixels(x, y, height, glyphs);
}
