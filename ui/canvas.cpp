/*
 * Keeps a current position and passes each drawing call to the raster with the current pen, brush
 * or font colour. Lines and text leave the position at their end, so calls can be chained;
 * ellipses, arcs and fills leave it alone. Text is built from one-bit glyphs laid side by side by
 * their advances.
 */
#include "canvas.h"

void TCanvas::MoveTo(std::int64_t x, std::int64_t y) {
  x_ = x;
  y_ = y;
}

void TCanvas::LineTo(std::int64_t x, std::int64_t y) {
  raster_.drawLine(x_, y_, x, y, pen_);
  MoveTo(x, y);
}

std::int64_t TCanvas::TextWidth(const QString& text) {
  std::int64_t width = 0;
  for (QChar c : text)
    width += font_.glyph(c.unicode()).advance;
  return width;
}

// The brush box must come first, or it would cover the glyphs. It spans the summed advances, so a
// glyph overhanging them gets no background there.
void TCanvas::TextOut(std::int64_t x, std::int64_t y, const QString& text) {
  raster_.fillRect(x, y, x + TextWidth(text), y + font_.height(), brush_);
  GlyphsOut(x, y, text);
}

void TCanvas::GlyphsOut(std::int64_t x, std::int64_t y, const QString& text) {
  std::int64_t pen_x = x;
  for (QChar c : text) {
    const BitmapFont::Glyph& glyph = font_.glyph(c.unicode());
    if (glyph.width > 0) {
      raster_.drawMask(pen_x + glyph.left, y, glyph.width, font_.height(), glyph.mask.data(),
                       font_colour_);
    }
    pen_x += glyph.advance;
  }
  MoveTo(pen_x, y);
}

std::vector<std::uint8_t> TCanvas::GlyphPixels(const QString& text) {
  const auto width = static_cast<std::size_t>(TextWidth(text));
  const int height = font_.height();
  std::vector<std::uint8_t> pixels(width * static_cast<std::size_t>(height), 0);
  std::int64_t pen_x = 0;
  for (QChar c : text) {
    const BitmapFont::Glyph& glyph = font_.glyph(c.unicode());
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        // An overhang is cut off: at pen_x 0 with left -1, column 0 gives -1, which would
        // otherwise land in the row above or before the buffer.
        const std::int64_t cell_x = pen_x + glyph.left + x;
        if (cell_x < 0 || cell_x >= static_cast<std::int64_t>(width))
          continue;
        // Only set pixels are written, so overlapping glyphs never erase each other.
        if (glyph.mask[static_cast<std::size_t>(y) * glyph.width + x] != 0) {
          pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(cell_x)] = 1;
        }
      }
    }
    pen_x += glyph.advance;
  }
  return pixels;
}

void TCanvas::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  raster_.drawEllipseInArea(x1, y1, x2, y2, pen_, brush_);
}

void TCanvas::Arc(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  std::int64_t x3, std::int64_t y3, std::int64_t x4, std::int64_t y4) {
  raster_.drawArc(x1, y1, x2, y2, x3, y3, x4, y4, pen_);
}

void TCanvas::BorderFill(std::int64_t x, std::int64_t y, Rgb border) {
  raster_.borderFill(x, y, border, brush_);
}
