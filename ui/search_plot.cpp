#include "search_plot.h"

#include <vector>

#include "plot_geometry.h"
#include "region_shading.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;
// Ticks stand 2 pixels on one side of their axis and 3 on the other.
constexpr std::int64_t kTickNear = 2;
constexpr std::int64_t kTickFar = 3;
// The labels of the upper and left size ticks stand this far before the tick.
constexpr std::int64_t kLabelBackOff = 12;
// The marker is a circle of this radius around the point.
constexpr std::int64_t kMarkerRadius = 2;

void Line(TCanvas& canvas, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

std::int64_t HalfRoundedToEven(std::int64_t value) {
  const std::int64_t half = value / 2;
  const bool exactly_half_way = value % 2 != 0;
  return exactly_half_way && half % 2 != 0 ? half + 1 : half;
}

// Writes a text and notes the box it covers, with a pixel to spare on either
// side for glyphs that reach beyond their cells.
void Label(TCanvas& canvas, std::int64_t x, std::int64_t y, const QString& text,
           std::vector<PixelBox>& drawn_over) {
  canvas.TextOut(x, y, text);
  drawn_over.push_back({x - 1, y, canvas.PenX() + 1, y + canvas.TextHeight()});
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

  // Everything drawn in black over the plot field besides the outline: the
  // shading must find its way around it.
  std::vector<PixelBox> drawn_over;

  // Unit ticks across the positive axes.
  Line(canvas, kOrigin + m, kOrigin - kTickNear, kOrigin + m, kOrigin + kTickFar);
  Label(canvas, kOrigin + m, kOrigin + kTickFar, QStringLiteral("1"), drawn_over);
  Line(canvas, kOrigin - kTickNear, kOrigin - m, kOrigin + kTickFar, kOrigin - m);
  Label(canvas, kOrigin + kTickFar, kOrigin - m, QStringLiteral("1"), drawn_over);

  // Size ticks on all four half-axes, labelled with the size and its negation.
  Line(canvas, kOrigin + d, kOrigin - kTickNear, kOrigin + d, kOrigin + kTickFar);
  Label(canvas, kOrigin + d, kOrigin + kTickFar, v.size_text, drawn_over);
  Line(canvas, kOrigin - kTickNear, kOrigin - d, kOrigin + kTickFar, kOrigin - d);
  Label(canvas, kOrigin + kTickFar, kOrigin - kLabelBackOff - d, v.size_text, drawn_over);
  Line(canvas, kOrigin - d, kOrigin - kTickNear, kOrigin - d, kOrigin + kTickFar);
  Label(canvas, kOrigin - kLabelBackOff - d, kOrigin + kTickFar, v.negative_size_text, drawn_over);
  Line(canvas, kOrigin - kTickNear, kOrigin + d, kOrigin + kTickFar, kOrigin + d);
  Label(canvas, kOrigin + kTickFar, kOrigin + d, v.negative_size_text, drawn_over);

  // The point's marker and its label.
  canvas.Ellipse(v.point_x - kMarkerRadius, v.point_y + kMarkerRadius, v.point_x + kMarkerRadius,
                 v.point_y - kMarkerRadius);
  drawn_over.push_back({v.point_x - kMarkerRadius, v.point_y - kMarkerRadius,
                        v.point_x + kMarkerRadius, v.point_y + kMarkerRadius});
  Label(canvas, v.point_x + kMarkerRadius, v.point_y - kMarkerRadius, v.point_label, drawn_over);

  // The region's outline: the triangle's slanted side, the upper half of the
  // large circle, the vertical axis from the small circle down to the triangle's
  // corner, the horizontal axis between the circles, and the small quarter circle.
  Line(canvas, kOrigin - d, kOrigin, kOrigin, kOrigin + d);
  canvas.Arc(kOrigin - d, kOrigin - d, kOrigin + d, kOrigin + d, kOrigin + d, kOrigin, kOrigin - d,
             kOrigin);
  Line(canvas, kOrigin, kOrigin - h, kOrigin, kOrigin + d);
  Line(canvas, kOrigin + h, kOrigin, kOrigin + d, kOrigin);
  canvas.Arc(kOrigin - h, kOrigin - h, kOrigin + h, kOrigin + h, kOrigin + h, kOrigin, kOrigin,
             kOrigin - h);

  // Shading: the fill crosses the red axes into the triangle and the quarter ring
  // and stops at black.
  canvas.SetBrushColor(clWhite);
  ShadeRegion(canvas, d, h, drawn_over);

  // The fill painted two stretches of the red axes white; draw them red again.
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clBtnFace);
  Line(canvas, kOrigin, kOrigin - h, kOrigin, kOrigin - d);
  Line(canvas, kOrigin - d, kOrigin, kOrigin, kOrigin);
}
