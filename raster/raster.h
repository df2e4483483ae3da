#pragma once

// The pixels of the window's client area and the pixel algorithms the drawing
// surface is built on: lines, ellipses and arcs, the border fill, a masked
// rectangle and one-bit masks. The class guards the coordinate limit, clips and
// owns the pixels; the algorithms themselves live in units of their own
// (line_walk, ellipse_rows, arc_sector, border_fill).
//
// Pixels are std::uint32_t values kept row-major exactly as they are given; the
// program stores 0xFFRRGGBB, the layout of a 32-bit RGB image, so the buffer can
// be shown without copying (bytes per line = width * 4).
//
// Coordinates are std::int64_t, x to the right and y downwards. Pixels outside
// the image are clipped: never written and never read. Every coordinate must lie
// within +-kCoordinateLimit; an operation given any coordinate beyond it draws
// nothing. Within it an ellipse's axes stay within 2^20, so that its rows are
// worked out exactly in 64 bits, one integer square root each. The limit lies
// some eight hundred times the client image's width beyond it, so a shape that
// shows on the image lies well within it: what the plot draws beyond it, such as
// the marker of a point a million units away, would fall off the image anyway.
// Every operation costs time in proportion to the image, however far away its
// shape reaches.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "raster/pixel_mask.h"
#include "raster/span_fill.h"

class Raster {
 public:
  static constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 19;

  // How an outline is dashed: `on` pixels drawn, then `off` pixels skipped, over
  // and over. Negative lengths count as zero; {1, 0} is a solid line, and a
  // pattern without `on` pixels draws no outline at all.
  struct DashPattern {
    int on;
    int off;
  };

  // An image of width x height pixels, all of the given colour. A negative size
  // counts as zero.
  Raster(int width, int height, std::uint32_t colour);

  int width() const { return width_; }
  int height() const { return height_; }

  // The pixels, row after row, width() values per row.
  const std::uint32_t* data() const { return pixels_.data(); }

  // The colour of a pixel; (x, y) must lie inside the image.
  std::uint32_t Pixel(std::int64_t x, std::int64_t y) const { return pixels_[Index(x, y)]; }

  // Whether (x, y) is a pixel of the image; any values are accepted.
  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // The first column of first ... last, on the image and in row y, whose pixel
  // is of neither colour `a` nor `b`, or none. Any values are accepted.
  std::optional<std::int64_t> FindPixelOtherThan(std::int64_t y, std::int64_t first,
                                                 std::int64_t last, std::uint32_t a,
                                                 std::uint32_t b) const;

  // Paints the whole image.
  void Fill(std::uint32_t colour);

  // Paints one pixel; a pixel outside the image is ignored.
  void SetPixel(std::int64_t x, std::int64_t y, std::uint32_t colour);

  // Paints the half-open rectangle [left, right) x [top, bottom), clipped to the
  // image. Nothing is painted when right <= left or bottom <= top.
  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                std::uint32_t colour);

  // Draws a one-pixel-wide line from (x0, y0) towards (x1, y1). The start pixel
  // is drawn, the end pixel is not, so a zero-length line draws nothing. The
  // major axis is the one with the larger distance (x when they tie); every step
  // along it gets exactly one pixel, at the minor coordinate nearest the ideal
  // line, a tie going to the coordinate farther from the start. So the pixels
  // are 8-connected and a perfect diagonal is (x0 + i, y0 +- i). Only the part
  // inside the image is drawn, and the pixels there do not depend on how far
  // outside the end points lie.
  void DrawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                std::uint32_t colour);

  // Draws the ellipse inscribed in the rectangle with corners (x1, y1) and
  // (x2, y2), given in any order, both corners included. With X = 2x - (x1 + x2),
  // Y = 2y - (y1 + y2), A = |x2 - x1| and B = |y2 - y1| the pixel (x, y) is
  // inside when X^2 B^2 + Y^2 A^2 <= A^2 B^2 (when A or B is zero: when
  // |X| <= A and |Y| <= B). Inside pixels with a horizontal or vertical
  // neighbour outside form the outline and get `pen`; the others get `brush`.
  // The outline therefore shuts the brush pixels off from the outside for a
  // 4-connected fill. The test is exact for every ellipse within the limit.
  // Clipped to the image.
  void DrawEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   std::uint32_t pen, std::uint32_t brush);

  // Draws the ellipse inscribed in the pixel area [left, right) x [top, bottom)
  // spanned by the corners (x1, y1) and (x2, y2), in any order, the way filled
  // shapes cover their rectangle up to but not including its right and bottom
  // edges: the ellipse's edge runs along the area's outer edges and each pixel
  // whose centre lies within it is inside. Outline and brush as DrawEllipse();
  // an empty area draws nothing. A 4 x 4 area gives a round dot of 12 pixels
  // whose middle 2 x 2 take the brush.
  //
  // Returns the outline pixels over the whole area, on the image or not, so that
  // a caller can tell what the outline walls off; an area of more than
  // kMaxOutlineMaskPixels pixels, which no small mark reaches, returns an empty
  // mask.
  static constexpr std::int64_t kMaxOutlineMaskPixels = std::int64_t{1} << 16;
  PixelMask DrawEllipseInArea(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              std::uint32_t pen, std::uint32_t brush);

  // Draws, in `pen`, the outline pixels of the ellipse of DrawEllipse() whose
  // direction from the ellipse's centre lies in the sector that turns
  // counter-clockwise as seen on the screen (from +x up towards -y) from the ray
  // towards (x3, y3) to the ray towards (x4, y4), both rays included. When the
  // two rays point the same way the whole outline is drawn. A ray point at the
  // centre counts as pointing along +x, and an outline pixel at the centre lies
  // on every ray. Directions are compared exactly. Nothing is filled; clipped to
  // the image.
  void DrawArc(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x3,
               std::int64_t y3, std::int64_t x4, std::int64_t y4, std::uint32_t pen);

  // Paints with `brush` every pixel reachable from (x, y) through horizontal and
  // vertical steps without touching a pixel of colour `border`; such pixels
  // stop it, pixels of any other colour are painted over. Nothing happens when
  // the seed lies outside the image or has the border colour. Each pixel is
  // painted at most once, whatever `brush` is, so the fill always ends.
  void BorderFill(std::int64_t x, std::int64_t y, std::uint32_t border, std::uint32_t brush);

  // Masks the rectangle with corners (x1, y1) and (x2, y2), given in any order,
  // half-open: the outline runs along columns left and right - 1 and rows top
  // and bottom - 1. Outline pixels where the dash pattern is on become
  // pixel & pen, those in its gaps keep their colour, and pixels inside the
  // outline become pixel & brush. The pattern runs on without a break once
  // around the outline, clockwise from the top-left corner: top edge left to
  // right, right edge downwards, bottom edge right to left, left edge upwards,
  // each outline pixel counted once. An empty rectangle changes nothing.
  // Clipped to the image.
  void MaskRectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::uint32_t pen, std::uint32_t brush, DashPattern dash);

  // Paints (x + i, y + j) with `colour` for every nonzero byte
  // mask[j * mask_width + i]; the mask holds mask_width * mask_height bytes, row
  // after row. Clipped to the image; a mask without pixels draws nothing.
  void DrawMask(std::int64_t x, std::int64_t y, int mask_width, int mask_height,
                const std::uint8_t* mask, std::uint32_t colour);

 private:
  std::size_t Index(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  // Paints one pixel; (x, y) must lie inside the image.
  void SetPixelUnchecked(std::int64_t x, std::int64_t y, std::uint32_t colour) {
    pixels_[Index(x, y)] = colour;
  }

  // Fills each row's outline ends with pen and the rest with brush.
  template <typename Rows>
  void DrawEllipseRows(const Rows& ellipse, std::uint32_t pen, std::uint32_t brush);

  // Paints columns first ... last (both included) of row y, clipped to the image.
  void FillRowSpan(std::int64_t y, std::int64_t first, std::int64_t last, std::uint32_t colour);

  // Paints rows first ... last (both included) of column x, clipped to the image.
  void FillColumnSpan(std::int64_t x, std::int64_t first, std::int64_t last, std::uint32_t colour);

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  // The border fill's working storage, kept for the next fill.
  SpanFill fill_;
};
