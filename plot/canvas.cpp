/*
 * Turns drawing calls in client pixels into raster operations, supplying the stored colours and
 * keeping the current position. Lines and drawn text move that position; shapes, fills, masks and
 * measuring leave it alone. All text goes through GlyphsOf first, so measured, drawn and mask-only
 * text use the same glyphs.
 */
#include "plot/canvas.h"

namespace {

// The glyphs of the text's UTF-16 code units, in order.
std::vector<const Glyph*> GlyphsOf(BitmapFont& font, const QString& text) {
  std::vector<const Glyph*> glyphs;
  glyphs.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text)
    glyphs.push_back(&font.GlyphOf(c.unicode()));
  return glyphs;
}

}  // namespace

void TCanvas::MoveTo(std::int64_t x, std::int64_t y) {
  x_ = x;
  y_ = y;
}

void TCanvas::LineTo(std::int64_t x, std::int64_t y) {
  raster_.DrawLine(x_, y_, x, y, pen_);
  // Moved only after drawing, which starts from the old position.
  MoveTo(x, y);
}

void TCanvas::Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

std::int64_t TCanvas::TextWidth(const QString& text) {
  return GlyphRunWidth(GlyphsOf(font_, text));
}

PixelMask TCanvas::TextOut(std::int64_t x, std::int64_t y, const QString& text) {
  const std::vector<const Glyph*> glyphs = GlyphsOf(font_, text);
  PixelMask drawn = DrawGlyphRun(raster_, x, y, font_.height(), glyphs, brush_, font_colour_);
  MoveTo(x + GlyphRunWidth(glyphs), y);
  return drawn;
}

PixelMask TCanvas::TextPixels(std::int64_t x, std::int64_t y, const QString& text) {
  // Leaves the raster and the position alone, but may render glyphs into the font's store.
  return GlyphRunPixels(x, y, font_.height(), GlyphsOf(font_, text));
}

void TCanvas::GlyphsOut(std::int64_t x, std::int64_t y, const QString& text) {
  const std::vector<const Glyph*> glyphs = GlyphsOf(font_, text);
  DrawGlyphInk(raster_, x, y, font_.height(), glyphs, font_colour_);
  MoveTo(x + GlyphRunWidth(glyphs), y);
}

PixelMask TCanvas::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return raster_.DrawEllipseInArea(x1, y1, x2, y2, pen_, brush_);
}

void TCanvas::Arc(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  std::int64_t x3, std::int64_t y3, std::int64_t x4, std::int64_t y4) {
  raster_.DrawArc(x1, y1, x2, y2, x3, y3, x4, y4, pen_);
}

void TCanvas::BorderFill(std::int64_t x, std::int64_t y, Rgb border) {
  raster_.BorderFill(x, y, border, brush_);
}

void TCanvas::PaintMask(const PixelMask& mask) {
  // The mask carries its own client position, so the current one plays no part.
  raster_.DrawMask(mask.left, mask.top, mask.width, mask.height, mask.pixels.data(), pen_);
}
