#include "plot/search_plot.h"

#include <array>
#include <cstdint>
#include <vector>

#include "plot/axes.h"
#include "plot/geometry.h"
#include "plot/region_pixels.h"
#include "plot/region_shading.h"
#include "plot/tick_labels.h"
#include "plot/ticks.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;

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

// The pixels of the mark that neither the region's outline nor a tick covers.
// They are found on a scratch picture of the mark's size, with the outline and
// the ticks moved by as much: the raster's shapes are the same wherever they
// stand, and drawing them costs time in proportion to the picture.
PixelMask UncoveredByOutlineAndTicks(const PixelMask& mark, const RegionOutline& outline,
                                     const std::array<Tick, 6>& ticks) {
  constexpr std::uint32_t kCovered = 1;
  const std::int64_t dx = -mark.left;
  const std::int64_t dy = -mark.top;
  Raster scratch(mark.width, mark.height, 0);
  const auto line = [&](const OutlineLine& l) {
    scratch.DrawLine(l.x0 + dx, l.y0 + dy, l.x1 + dx, l.y1 + dy, kCovered);
  };
  const auto arc = [&](const OutlineArc& a) {
    scratch.DrawArc(a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy, a.x3 + dx, a.y3 + dy, a.x4 + dx,
                    a.y4 + dy, kCovered);
  };
  ForEachOutlinePiece(outline, line, arc);
  for (const Tick& tick : ticks) {
    const PixelMask stroke = TickPixels(tick);
    scratch.DrawMask(stroke.left + dx, stroke.top + dy, stroke.width, stroke.height,
                     stroke.pixels.data(), kCovered);
  }

  PixelMask uncovered = PixelMask::Clear(mark.left, mark.top, mark.width, mark.height);
  for (int y = 0; y < mark.height; ++y) {
    for (int x = 0; x < mark.width; ++x) {
      if (mark.Has(x, y) && scratch.Pixel(x, y) != kCovered)
        uncovered.Set(x, y);
    }
  }
  return uncovered;
}

// The arrowheads and the letters X and Y lie beneath the ticks and the region's
// outline, and above everything else the plot draws: where the shading or the
// point's marks covered them they are red again, but a pixel of the outline or of
// a tick keeps the colour it has.
void ArrowheadsAndLetters(TCanvas& canvas, const RegionOutline& outline,
                          const std::array<Tick, 6>& ticks) {
  canvas.SetPenColor(clRed);
  for (const PixelMask& mark : ArrowheadAndLetterPixels(canvas))
    canvas.PaintMask(UncoveredByOutlineAndTicks(mark, outline, ticks));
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

  // What the texts and the marker wall off with their own pixels stays unshaded:
  // the hollows of the six tick labels and of the point's label, and the
  // marker's inside.
  std::vector<PixelMask> walled_off;
  walled_off.reserve(8);

  // Ticks and their labels.
  const std::array<Tick, 6> ticks = TicksOf(m, d);
  const std::array<TickLabelPlace, 6> labels = PlaceTickLabels(canvas, m, v, point_mark);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    DrawTick(canvas, ticks[i]);
    walled_off.push_back(WalledOffBy(canvas.TextOut(labels[i].x, labels[i].y, labels[i].text)));
  }

  // The point's marker and its label, where the point is, even off the window.
  const std::int64_t label_x = v.point_x + kMarkerRadius;
  const std::int64_t label_y = v.point_y - kMarkerRadius;
  if (point_mark == PointMark::kShown) {
    walled_off.push_back(
        WalledOffBy(canvas.Ellipse(v.point_x - kMarkerRadius, v.point_y + kMarkerRadius,
                                   v.point_x + kMarkerRadius, v.point_y - kMarkerRadius)));
    walled_off.push_back(WalledOffBy(canvas.TextOut(label_x, label_y, v.point_label)));
  }

  // The region's outline.
  const RegionPixels region{kOrigin, d, h};
  const RegionOutline outline = OutlineOf(region);
  Outline(canvas, outline);

  // Shading: the fill crosses the red axes into the triangle and the quarter ring
  // and stops at black.
  canvas.SetBrushColor(clWhite);
  ShadeRegion(canvas, region, walled_off);

  // The fill painted two stretches of the red axes white; draw them red again.
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clBtnFace);
  AxisStretches(canvas, d, h);

  // Near the largest regions the fill also covers the arrowheads and the letter
  // Y, and a point's marks near them may cover them too.
  ArrowheadsAndLetters(canvas, outline, ticks);

  if (point_mark == PointMark::kShown)
    KeepLabelWhole(canvas, label_x, label_y, v.point_label);
}
