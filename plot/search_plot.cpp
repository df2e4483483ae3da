#include "plot/search_plot.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "plot/axes.h"
#include "plot/geometry.h"
#include "plot/region_pixels.h"
#include "plot/region_shading.h"
#include "plot/tick_labels.h"
#include "plot/ticks.h"
#include "raster/hollows.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;

// Writes a text and keeps its glyph pixels, whose hollows the shading leaves.
void Label(TCanvas& canvas, std::int64_t x, std::int64_t y, const QString& text,
           std::vector<PixelMask>& drawn) {
  drawn.push_back(canvas.TextOut(x, y, text));
}

struct ColouredPixel {
  std::int64_t x;
  std::int64_t y;
  Rgb colour;
};

// Adds the colour of every pixel of the mask that lies on the image.
void SaveColours(const TCanvas& canvas, const PixelMask& pixels,
                 std::vector<ColouredPixel>& saved) {
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const std::int64_t ix = pixels.left + x;
      const std::int64_t iy = pixels.top + y;
      if (pixels.Has(x, y) && canvas.Contains(ix, iy))
        saved.push_back({ix, iy, canvas.Pixel(ix, iy)});
    }
  }
}

// The region's outline, in the pen colour.
void Outline(TCanvas& canvas, const RegionOutline& outline) {
  ForEachOutlinePiece(
      outline, [&](const OutlineLine& l) { canvas.Line(l.x0, l.y0, l.x1, l.y1); },
      [&](const OutlineArc& a) { canvas.Arc(a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, a.x4, a.y4); });
}

// The two stretches of the axes inside the shaded area, in the pen colour.
void AxisStretches(TCanvas& canvas, std::int64_t d, std::int64_t h) {
  canvas.Line(kOrigin, kOrigin - h, kOrigin, kOrigin - d);
  canvas.Line(kOrigin - d, kOrigin, kOrigin, kOrigin);
}

// Paints black again the outline's pixels within the rectangle. They are found on
// a scratch picture of the rectangle's size, with the outline moved by as much:
// the raster's shapes are the same wherever they stand, and drawing them costs
// time in proportion to the picture, not to the whole outline.
void RestoreOutlineWithin(TCanvas& canvas, const RegionOutline& outline, const PixelRect& rect) {
  constexpr std::uint32_t kOutline = 1;
  const std::int64_t dx = -rect.left;
  const std::int64_t dy = -rect.top;
  Raster scratch(static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top),
                 0);
  const auto line = [&](const OutlineLine& l) {
    scratch.DrawLine(l.x0 + dx, l.y0 + dy, l.x1 + dx, l.y1 + dy, kOutline);
  };
  const auto arc = [&](const OutlineArc& a) {
    scratch.DrawArc(a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy, a.x3 + dx, a.y3 + dy, a.x4 + dx,
                    a.y4 + dy, kOutline);
  };
  ForEachOutlinePiece(outline, line, arc);

  // Each run of outline pixels along a row is one line.
  canvas.SetPenColor(clBlack);
  for (int y = 0; y < scratch.height(); ++y) {
    for (int x = 0; x < scratch.width(); ++x) {
      if (scratch.Pixel(x, y) != kOutline)
        continue;
      int end = x + 1;
      while (end < scratch.width() && scratch.Pixel(end, y) == kOutline)
        ++end;
      canvas.Line(rect.left + x, rect.top + y, rect.left + end, rect.top + y);
      x = end;
    }
  }
}

// Draws the point's marker, a round dot of the pen colour around the brush
// colour, and keeps its outline, whose inside the shading leaves.
void Marker(TCanvas& canvas, std::int64_t x, std::int64_t y, std::vector<PixelMask>& drawn) {
  drawn.push_back(
      canvas.Ellipse(x - kMarkerRadius, y + kMarkerRadius, x + kMarkerRadius, y - kMarkerRadius));
}

// The hollows of the drawn shapes that reach into the region: the shading looks
// at no other pixel, so the shapes wholly outside it need no looking into.
Hollows HollowsWithin(const RegionPixels& region, const std::vector<PixelMask>& drawn,
                      const TCanvas& canvas) {
  Hollows hollows(canvas.Width(), canvas.Height());
  for (const PixelMask& shape : drawn) {
    if (RowsInsideMeet(region, shape.left, shape.top, shape.left + shape.width,
                       shape.top + shape.height)) {
      hollows.AddEnclosedBy(shape);
    }
  }
  return hollows;
}

// Whether anything drawn after the text crossed it: a glyph pixel that is no
// longer black, or a black or red pixel in its cells that is none of its glyphs.
bool Crossed(const TCanvas& canvas, const PixelMask& glyphs) {
  for (int y = 0; y < glyphs.height; ++y) {
    for (int x = 0; x < glyphs.width; ++x) {
      const std::int64_t ix = glyphs.left + x;
      const std::int64_t iy = glyphs.top + y;
      if (!canvas.Contains(ix, iy))
        continue;
      const Rgb c = canvas.Pixel(ix, iy);
      if (glyphs.Has(x, y) ? c != clBlack : c == clBlack || c == clRed)
        return true;
    }
  }
  return false;
}

// The point's label reads its coordinates only while no outline, axis stretch,
// letter or arrowhead drawn after it runs through its cells: a line over a minus
// sign or beside a digit makes another number of it. Where one does, the label is
// written once more, last, on its cells of the brush colour, which hide what lies
// beneath as every label's cells do. The current position stays where it was.
void KeepLabelWhole(TCanvas& canvas, std::int64_t x, std::int64_t y, const QString& text) {
  if (!Crossed(canvas, canvas.TextPixels(x, y, text)))
    return;
  const std::int64_t pen_x = canvas.PenX();
  const std::int64_t pen_y = canvas.PenY();
  canvas.TextOut(x, y, text);
  canvas.MoveTo(pen_x, pen_y);
}

}  // namespace

void DrawSearchPlot(TCanvas& canvas, const PointQuery& query, PointMark point_mark) {
  const SearchPlotValues v = ComputeSearchPlotValues(query);
  const std::int64_t m = query.scale;
  const std::int64_t d = v.region_pixels;
  const std::int64_t h = v.small_radius;

  // Ticks, marker and labels in black on boxes of the background colour.
  canvas.SetFontColor(clBlack);
  canvas.SetPenColor(clBlack);

  // What the texts and the marker wall off themselves stays unshaded: the six
  // tick labels, the marker and the point's label.
  std::vector<PixelMask> drawn;
  drawn.reserve(8);

  // Ticks and their labels.
  const std::array<Tick, 6> ticks = TicksOf(m, d);
  const std::array<TickLabelPlace, 6> labels = PlaceTickLabels(canvas, m, v, point_mark);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    DrawTick(canvas, ticks[i]);
    Label(canvas, labels[i].x, labels[i].y, labels[i].text, drawn);
  }

  // The point's marker and its label, where the point is, even off the window.
  if (point_mark == PointMark::kShown) {
    Marker(canvas, v.point_x, v.point_y, drawn);
    Label(canvas, v.point_x + kMarkerRadius, v.point_y - kMarkerRadius, v.point_label, drawn);
  }

  // The region's outline.
  const RegionPixels region{kOrigin, d, h};
  const RegionOutline outline = OutlineOf(region);
  Outline(canvas, outline);

  // Shading: the fill crosses the red axes into the triangle and the quarter ring
  // and stops at black.
  canvas.SetBrushColor(clWhite);
  ShadeRegion(canvas, region, HollowsWithin(region, drawn, canvas));

  // The fill painted two stretches of the red axes white; draw them red again.
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clBtnFace);
  AxisStretches(canvas, d, h);

  // Near the largest regions the fill and the size labels also cover the
  // arrowheads and the letters X and Y; draw them red again. Where the outline
  // crosses them it stays black: its pixels there are drawn once more, and the
  // axis stretches after them, which leaves every other pixel as it is.
  // The ticks that cross the arrowheads keep their colours, which the redrawn
  // strokes would paint red.
  std::vector<ColouredPixel> tick_colours;
  for (const Tick& tick : ticks)
    SaveColours(canvas, TickPixels(tick), tick_colours);
  for (const PixelRect& redrawn : RedrawArrowheadsAndLetters(canvas))
    RestoreOutlineWithin(canvas, outline, redrawn);
  for (const ColouredPixel& pixel : tick_colours) {
    canvas.SetPenColor(pixel.colour);
    canvas.Line(pixel.x, pixel.y, pixel.x + 1, pixel.y);
  }
  canvas.SetPenColor(clRed);
  AxisStretches(canvas, d, h);

  if (point_mark == PointMark::kShown)
    KeepLabelWhole(canvas, v.point_x + kMarkerRadius, v.point_y - kMarkerRadius, v.point_label);
}
