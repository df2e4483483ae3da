#pragma once

// Text as the raster draws it: a run of one-bit glyphs on cells of one colour.
// The glyphs come from whatever renders the font; drawing them needs nothing but
// their masks.

#include <cstdint>
#include <span>
#include <vector>

#include "raster/pixel_mask.h"
#include "raster/raster.h"

// One character: how far it advances the pen, and which pixels of its column
// range [left, left + width) relative to the pen position are set, for every row
// of the text cell (top row first): `mask` holds width bytes per row, nonzero
// where the glyph has a pixel.
struct Glyph {
  int advance = 0;
  int left = 0;
  int width = 0;
  std::vector<std::uint8_t> mask;
};

// The width of the run's cells: the sum of the glyphs' advances.
std::int64_t GlyphRunWidth(std::span<const Glyph* const> glyphs);

// Draws only the glyphs' pixels of the run that DrawGlyphRun draws, in
// `ink_colour`, leaving the cells' other pixels as they are; clipped to the image.
void DrawGlyphInk(Raster& raster, std::int64_t x, std::int64_t y, int height,
                  std::span<const Glyph* const> glyphs, std::uint32_t ink_colour);

// The glyph pixels of the run that DrawGlyphRun draws at (x, y) and that lie
// within its cells, wherever the cells lie; nothing is drawn.
PixelMask GlyphRunPixels(std::int64_t x, std::int64_t y, int height,
                         std::span<const Glyph* const> glyphs);

// Draws the glyphs one after the other with the top-left corner of the first
// cell at (x, y): the cells, GlyphRunWidth() by `height` pixels, in
// `cell_colour`, then each glyph's pixels in `ink_colour`, clipped to the image.
// Returns GlyphRunPixels() of the run.
PixelMask DrawGlyphRun(Raster& raster, std::int64_t x, std::int64_t y, int height,
                       std::span<const Glyph* const> glyphs, std::uint32_t cell_colour,
                       std::uint32_t ink_colour);
