#include "search_plot.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "plot_geometry.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;
// Ticks stand 2 pixels on one side of their axis and 3 on the other.
constexpr std::int64_t kTickNear = 2;
constexpr std::int64_t kTickFar = 3;
// The labels of the upper and left size ticks stand this far before the tick.
constexpr std::int64_t kLabelBackOff = 12;
// The marker is a circle of this radius around the point.
constexpr std::int64_t kMarkerRadius = 2;
// The shading starts just left of the vertical axis and just above the
// horizontal one, inside the upper-left quarter disc.
constexpr std::int64_t kSeedX = kOrigin - 2;
constexpr std::int64_t kSeedY = kOrigin - 1;

void Line(TCanvas& canvas, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

std::int64_t HalfRoundedToEven(std::int64_t value) {
  const std::int64_t half = value / 2;
  const bool exactly_half_way = value % 2 != 0;
  return exactly_half_way && half % 2 != 0 ? half + 1 : half;
}

// A half-open pixel rectangle.
struct Box {
  std::int64_t left, top, right, bottom;
  bool contains(std::int64_t x, std::int64_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// Whether the non-black pixels 4-connected to (x, y) all lie inside the marker
// and label boxes: such a pixel is the marker's inside or the hollow of a glyph,
// and a fill started there would shade nothing of the region.
bool EnclosedByMarkerOrLabel(const Raster& raster, std::int64_t x, std::int64_t y,
                             const Box& marker, const Box& label) {
  const auto in_boxes = [&](std::int64_t px, std::int64_t py) {
    return marker.contains(px, py) || label.contains(px, py);
  };
  if (!in_boxes(x, y))
    return false;

  const Box bounds{std::max<std::int64_t>({std::min(marker.left, label.left), 0}),
                   std::max<std::int64_t>({std::min(marker.top, label.top), 0}),
                   std::min<std::int64_t>(std::max(marker.right, label.right), raster.width()),
                   std::min<std::int64_t>(std::max(marker.bottom, label.bottom), raster.height())};
  const std::int64_t span = bounds.right - bounds.left;
  std::vector<bool> seen(static_cast<std::size_t>(span * (bounds.bottom - bounds.top)), false);
  std::vector<std::pair<std::int64_t, std::int64_t>> pending{{x, y}};
  seen[static_cast<std::size_t>((y - bounds.top) * span + (x - bounds.left))] = true;
  while (!pending.empty()) {
    const auto [cx, cy] = pending.back();
    pending.pop_back();
    const std::pair<std::int64_t, std::int64_t> neighbours[] = {
        {cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
    for (const auto& [nx, ny] : neighbours) {
      if (!raster.contains(nx, ny) || raster.pixel(int(nx), int(ny)) == clBlack)
        continue;
      if (!in_boxes(nx, ny))
        return false;
      const auto index = static_cast<std::size_t>((ny - bounds.top) * span + (nx - bounds.left));
      if (seen[index])
        continue;
      seen[index] = true;
      pending.emplace_back(nx, ny);
    }
  }
  return true;
}

// Where the shading starts: the usual seed, unless a black pixel of the marker or
// of a label lies on it (or it is walled in by them); then the nearest pixel of
// the upper-left quarter disc, up and to the left of it, that is free.
std::optional<std::pair<std::int64_t, std::int64_t>> ShadingSeed(const Raster& raster,
                                                                 std::int64_t radius,
                                                                 const Box& marker,
                                                                 const Box& label) {
  const auto usable = [&](std::int64_t x, std::int64_t y) {
    return raster.contains(x, y) && raster.pixel(int(x), int(y)) != clBlack &&
           !EnclosedByMarkerOrLabel(raster, x, y, marker, label);
  };
  if (usable(kSeedX, kSeedY))
    return std::pair{kSeedX, kSeedY};

  struct Candidate {
    std::int64_t distance_squared, x, y;
  };
  std::vector<Candidate> candidates;
  for (std::int64_t y = kOrigin - radius; y <= kSeedY; ++y) {
    for (std::int64_t x = kOrigin - radius; x <= kSeedX; ++x) {
      const std::int64_t dx = x - kOrigin;
      const std::int64_t dy = y - kOrigin;
      if (dx * dx + dy * dy > radius * radius)
        continue;
      const std::int64_t sx = x - kSeedX;
      const std::int64_t sy = y - kSeedY;
      candidates.push_back({sx * sx + sy * sy, x, y});
    }
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.distance_squared, a.y, a.x) < std::tie(b.distance_squared, b.y, b.x);
  });
  for (const Candidate& candidate : candidates) {
    if (usable(candidate.x, candidate.y))
      return std::pair{candidate.x, candidate.y};
  }
  return std::nullopt;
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

  // Unit ticks across the positive axes.
  Line(canvas, kOrigin + m, kOrigin - kTickNear, kOrigin + m, kOrigin + kTickFar);
  canvas.TextOut(kOrigin + m, kOrigin + kTickFar, QStringLiteral("1"));
  Line(canvas, kOrigin - kTickNear, kOrigin - m, kOrigin + kTickFar, kOrigin - m);
  canvas.TextOut(kOrigin + kTickFar, kOrigin - m, QStringLiteral("1"));

  // Size ticks on all four half-axes, labelled with the size and its negation.
  Line(canvas, kOrigin + d, kOrigin - kTickNear, kOrigin + d, kOrigin + kTickFar);
  canvas.TextOut(kOrigin + d, kOrigin + kTickFar, v.size_text);
  Line(canvas, kOrigin - kTickNear, kOrigin - d, kOrigin + kTickFar, kOrigin - d);
  canvas.TextOut(kOrigin + kTickFar, kOrigin - kLabelBackOff - d, v.size_text);
  Line(canvas, kOrigin - d, kOrigin - kTickNear, kOrigin - d, kOrigin + kTickFar);
  canvas.TextOut(kOrigin - kLabelBackOff - d, kOrigin + kTickFar, v.negative_size_text);
  Line(canvas, kOrigin - kTickNear, kOrigin + d, kOrigin + kTickFar, kOrigin + d);
  canvas.TextOut(kOrigin + kTickFar, kOrigin + d, v.negative_size_text);

  // The point's marker and its label.
  canvas.Ellipse(v.point_x - kMarkerRadius, v.point_y + kMarkerRadius, v.point_x + kMarkerRadius,
                 v.point_y - kMarkerRadius);
  const std::int64_t label_x = v.point_x + kMarkerRadius;
  const std::int64_t label_y = v.point_y - kMarkerRadius;
  canvas.TextOut(label_x, label_y, v.point_label);
  const Box marker{v.point_x - kMarkerRadius, v.point_y - kMarkerRadius,
                   v.point_x + kMarkerRadius + 1, v.point_y + kMarkerRadius + 1};
  const Box label{label_x, label_y, canvas.PenX(), label_y + canvas.TextHeight()};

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
  // and stops at the black outline.
  canvas.SetBrushColor(clWhite);
  if (const auto seed = ShadingSeed(canvas.raster(), d, marker, label)) {
    canvas.BorderFill(seed->first, seed->second, clBlack);
  }

  // The fill painted two stretches of the red axes white; draw them red again.
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clBtnFace);
  Line(canvas, kOrigin, kOrigin - h, kOrigin, kOrigin - d);
  Line(canvas, kOrigin - d, kOrigin, kOrigin, kOrigin);
}
