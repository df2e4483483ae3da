#pragma once

// The window's drawing surface: the client-area image together with the pen,
// brush and font colours and the current position. These settings persist from
// one call to the next and from one handler to the next; nothing restores them.
//
// Coordinates are client pixels, x to the right and y downwards, in 64 bits:
// whatever falls outside the image is clipped (see Raster for the exact limits).

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "plot/bitmap_font.h"
#include "plot/colors.h"
#include "raster/pixel_mask.h"
#include "raster/raster.h"

class TCanvas {
 public:
  // The canvas draws into the raster with the font; it owns neither.
  TCanvas(Raster& raster, BitmapFont& font) : raster_(raster), font_(font) {}

  void SetPenColor(Rgb colour) { pen_ = colour; }
  void SetBrushColor(Rgb colour) { brush_ = colour; }
  void SetFontColor(Rgb colour) { font_colour_ = colour; }
  Rgb PenColor() const { return pen_; }
  Rgb BrushColor() const { return brush_; }
  Rgb FontColor() const { return font_colour_; }

  // The current position, where the next LineTo starts.
  void MoveTo(std::int64_t x, std::int64_t y);
  std::int64_t PenX() const { return x_; }
  std::int64_t PenY() const { return y_; }

  // A one-pixel line in the pen colour from the current position to (x, y), the
  // end pixel excluded; (x, y) becomes the current position.
  void LineTo(std::int64_t x, std::int64_t y);
  // MoveTo(x1, y1), then LineTo(x2, y2): the line from (x1, y1) to (x2, y2), the
  // end pixel excluded, which leaves the current position at (x2, y2).
  void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

  // The text with the top-left corner of its first cell at (x, y): cells filled
  // with the brush colour, glyph pixels in the font colour. The current position
  // moves to (x + TextWidth(text), y). Returns the glyph pixels within the cells,
  // TextWidth(text) by TextHeight() pixels from (x, y), on the image or not.
  PixelMask TextOut(std::int64_t x, std::int64_t y, const QString& text);
  // The same text's glyph pixels alone, in the font colour, with no cell
  // background, as text drawn in a transparent background mode; the current
  // position moves as with TextOut.
  void GlyphsOut(std::int64_t x, std::int64_t y, const QString& text);
  // The glyph pixels that TextOut(x, y, text) would return, without drawing.
  PixelMask TextPixels(std::int64_t x, std::int64_t y, const QString& text);
  std::int64_t TextWidth(const QString& text);
  int TextHeight() const { return font_.height(); }

  // The ellipse inscribed in the rectangle with corners (x1, y1) and (x2, y2),
  // covering it up to but not including its right and bottom edges, as filled
  // shapes do: outline in the pen colour, inside in the brush colour. Returns the
  // outline's pixels over the whole rectangle, for rectangles of a small mark's
  // size (see Raster::DrawEllipseInArea).
  PixelMask Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

  // The outline of the same ellipse, in the pen colour, from its crossing with the
  // ray from its centre towards (x3, y3), counter-clockwise as seen on the screen,
  // to its crossing with the ray towards (x4, y4).
  void Arc(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x3,
           std::int64_t y3, std::int64_t x4, std::int64_t y4);

  // The border fill from (x, y): paints with the brush colour every pixel reached
  // through horizontal and vertical steps without touching a pixel of the border
  // colour (see Raster::BorderFill).
  void BorderFill(std::int64_t x, std::int64_t y, Rgb border);

  // Paints the mask's pixels in the pen colour.
  void PaintMask(const PixelMask& mask);

  // Whether (x, y) is a pixel of the image, and its colour, which only such a
  // pixel has.
  bool Contains(std::int64_t x, std::int64_t y) const { return raster_.Contains(x, y); }
  Rgb Pixel(std::int64_t x, std::int64_t y) const { return raster_.Pixel(x, y); }
  // The first column of first ... last in row y whose pixel is of neither
  // colour, or none (see Raster::FindPixelOtherThan).
  std::optional<std::int64_t> FindPixelOtherThan(std::int64_t y, std::int64_t first,
                                                 std::int64_t last, Rgb a, Rgb b) const {
    return raster_.FindPixelOtherThan(y, first, last, a, b);
  }
  int Width() const { return raster_.width(); }
  int Height() const { return raster_.height(); }

 private:
  Raster& raster_;
  BitmapFont& font_;
  Rgb pen_ = clBlack;
  Rgb brush_ = clBtnFace;
  Rgb font_colour_ = clWindowText;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;
};
