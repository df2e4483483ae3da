#include "search_plot.h"

#include <vector>

#include "axes.h"
#include "hollows.h"
#include "plot_geometry.h"
#include "region_shading.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;

void Line(TCanvas& canvas, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

std::int64_t HalfRoundedToEven(std::int64_t value) {
  const std::int64_t half = value / 2;
  const bool exactly_half_way = value % 2 != 0;
  return exactly_half_way && half % 2 != 0 ? half + 1 : half;
}

// Writes a text and notes the hollows of its glyphs.
void Label(TCanvas& canvas, std::int64_t x, std::int64_t y, const QString& text, Hollows& hollows) {
  canvas.TextOut(x, y, text);
  hollows.AddEnclosedBy(x, y, static_cast<int>(canvas.TextWidth(text)), canvas.TextHeight(),
                        canvas.GlyphPixels(text));
}

// Writes a size tick's label where it shows whole: a label that would fall
// partly outside the window or under the panels, and so could read as another
// number (a "-20" without its minus), moves inward by the least that keeps it
// whole.
void SizeLabel(TCanvas& canvas, std::int64_t x, std::int64_t y, const QString& text,
               Hollows& hollows) {
  const PixelPosition at = WhollyVisible(x, y, canvas.TextWidth(text), canvas.TextHeight());
  Label(canvas, at.x, at.y, text, hollows);
}

// The region's outline, in the pen colour: the triangle's slanted side, the upper
// half of the large circle, the vertical axis from the small circle down to the
// triangle's corner, the horizontal axis between the circles, and the small
// quarter circle.
void RegionOutline(TCanvas& canvas, std::int64_t d, std::int64_t h) {
  Line(canvas, kOrigin - d, kOrigin, kOrigin, kOrigin + d);
  canvas.Arc(kOrigin - d, kOrigin - d, kOrigin + d, kOrigin + d, kOrigin + d, kOrigin, kOrigin - d,
             kOrigin);
  Line(canvas, kOrigin, kOrigin - h, kOrigin, kOrigin + d);
  Line(canvas, kOrigin + h, kOrigin, kOrigin + d, kOrigin);
  canvas.Arc(kOrigin - h, kOrigin - h, kOrigin + h, kOrigin + h, kOrigin + h, kOrigin, kOrigin,
             kOrigin - h);
}

// The two stretches of the axes inside the shaded area, in the pen colour.
void AxisStretches(TCanvas& canvas, std::int64_t d, std::int64_t h) {
  Line(canvas, kOrigin, kOrigin - h, kOrigin, kOrigin - d);
  Line(canvas, kOrigin - d, kOrigin, kOrigin, kOrigin);
}

// Draws the point's marker, a round dot of the pen colour around the brush
// colour, and notes its inside.
void Marker(TCanvas& canvas, std::int64_t x, std::int64_t y, Hollows& hollows) {
  constexpr int kSize = 2 * kMarkerRadius;
  canvas.Ellipse(x - kMarkerRadius, y + kMarkerRadius, x + kMarkerRadius, y - kMarkerRadius);
  Raster dot(kSize, kSize, clWhite);
  dot.drawEllipseInArea(0, 0, kSize, kSize, clBlack, clWhite);
  std::vector<std::uint8_t> outline(kSize * kSize);
  for (int i = 0; i < kSize * kSize; ++i)
    outline[i] = dot.data()[i] == clBlack ? 1 : 0;
  hollows.AddEnclosedBy(x - kMarkerRadius, y - kMarkerRadius, kSize, kSize, outline);
}

}  // namespace

SearchPlotValues ComputeSearchPlotValues(const PointQuery& query) {
  const std::int64_t scale = query.scale;
  const std::int64_t region_pixels = scale * query.size;
  return SearchPlotValues{
      region_pixels,
      HalfRoundedToEven(region_pixels),
      kOrigin + scale * query.x,
      kOrigin - scale * query.y,
      QString::number(query.size),
      QString::number(-std::int64_t{query.size}),
      QStringLiteral("(%1;%2)").arg(query.x).arg(query.y),
  };
}

void DrawSearchPlot(TCanvas& canvas, const PointQuery& query) {
  const SearchPlotValues v = ComputeSearchPlotValues(query);
  const std::int64_t m = query.scale;
  const std::int64_t d = v.region_pixels;
  const std::int64_t h = v.small_radius;

  // Ticks, marker and labels in black on boxes of the background colour.
  canvas.SetFontColor(clBlack);
  canvas.SetPenColor(clBlack);

  // What the texts and the marker wall off themselves stays unshaded.
  Hollows hollows(canvas.raster().width(), canvas.raster().height());

  // Unit ticks across the positive axes.
  Line(canvas, kOrigin + m, kOrigin - kTickNear, kOrigin + m, kOrigin + kTickFar);
  Label(canvas, kOrigin + m, kOrigin + kTickFar, QStringLiteral("1"), hollows);
  Line(canvas, kOrigin - kTickNear, kOrigin - m, kOrigin + kTickFar, kOrigin - m);
  Label(canvas, kOrigin + kTickFar, kOrigin - m, QStringLiteral("1"), hollows);

  // Size ticks on all four half-axes, labelled with the size and its negation.
  Line(canvas, kOrigin + d, kOrigin - kTickNear, kOrigin + d, kOrigin + kTickFar);
  SizeLabel(canvas, kOrigin + d, kOrigin + kTickFar, v.size_text, hollows);
  Line(canvas, kOrigin - kTickNear, kOrigin - d, kOrigin + kTickFar, kOrigin - d);
  SizeLabel(canvas, kOrigin + kTickFar, kOrigin - kLabelBackOff - d, v.size_text, hollows);
  Line(canvas, kOrigin - d, kOrigin - kTickNear, kOrigin - d, kOrigin + kTickFar);
  SizeLabel(canvas, kOrigin - kLabelBackOff - d, kOrigin + kTickFar, v.negative_size_text, hollows);
  Line(canvas, kOrigin - kTickNear, kOrigin + d, kOrigin + kTickFar, kOrigin + d);
  SizeLabel(canvas, kOrigin + kTickFar, kOrigin + d, v.negative_size_text, hollows);

  // The point's marker and its label, where the point is, even off the window.
  Marker(canvas, v.point_x, v.point_y, hollows);
  Label(canvas, v.point_x + kMarkerRadius, v.point_y - kMarkerRadius, v.point_label, hollows);

  RegionOutline(canvas, d, h);

  // Shading: the fill crosses the red axes into the triangle and the quarter ring
  // and stops at black.
  canvas.SetBrushColor(clWhite);
  ShadeRegion(canvas, d, h, hollows);

  // The fill painted two stretches of the red axes white; draw them red again.
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clBtnFace);
  AxisStretches(canvas, d, h);

  // Near the largest regions the fill and the size labels also cover the
  // arrowheads and the letters X and Y; draw them red again. Where the outline
  // crosses them it stays black: it is drawn once more, and the axis stretches
  // after it, which leaves every other pixel as it is.
  RedrawArrowheadsAndLetters(canvas);
  canvas.SetPenColor(clBlack);
  RegionOutline(canvas, d, h);
  canvas.SetPenColor(clRed);
  AxisStretches(canvas, d, h);
}
