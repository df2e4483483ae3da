#include "glyph_run.h"

std::int64_t GlyphRunWidth(std::span<const Glyph* const> glyphs) {
  std::int64_t width = 0;
  for (const Glyph* glyph : glyphs) {
    width += glyph->advance;
  }
  return width;
}

PixelMask DrawGlyphRun(Raster& raster, std::int64_t x, std::int64_t y, int height,
                       std::span<const Glyph* const> glyphs, std::uint32_t cell_colour,
                       std::uint32_t ink_colour) {
  const std::int64_t width = GlyphRunWidth(glyphs);
  raster.FillRect(x, y, x + width, y + height, cell_colour);
  PixelMask drawn = PixelMask::Clear(x, y, static_cast<int>(width), height);
  std::int64_t pen_x = 0;
  for (const Glyph* glyph : glyphs) {
    if (glyph->width > 0) {
      raster.DrawMask(x + pen_x + glyph->left, y, glyph->width, height, glyph->mask.data(),
                      ink_colour);
    }
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < glyph->width; ++column) {
        const std::int64_t cell_x = pen_x + glyph->left + column;
        const std::size_t at =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph->width) +
            static_cast<std::size_t>(column);
        if (cell_x >= 0 && cell_x < width && glyph->mask[at] != 0) {
          drawn.Set(static_cast<int>(cell_x), row);
        }
      }
    }
    pen_x += glyph->advance;
  }
  return drawn;
}
