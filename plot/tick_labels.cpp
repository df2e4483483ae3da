#include "plot/tick_labels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plot/axes.h"
#include "plot/geometry.h"
#include "plot/ticks.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;

// Beside a letter or an arrowhead a label would read as one word with it, so
// more blank pixels stand between them than between a label and anything else.
constexpr int kGap = 1;
constexpr int kLetterGap = 2;

// A mark a tick's label keeps clear of, and how many blank pixels it keeps
// between its glyphs and the mark.
struct Figure {
  PixelMask pixels;
  int gap;
};

// The pixels of the axis lines that stay red after the search: all but those the
// outline covers in black, where it runs along the axes (the horizontal one
// between the circles, the vertical one from just below the small circle down to
// the triangle's corner), the large circle's top and the origin. The stretches
// the shading crosses are drawn red again.
std::array<PixelMask, 2> RedAxisStretches(std::int64_t d, std::int64_t h) {
  std::array<PixelMask, 2> axes = AxisLinePixels();
  PixelMask& horizontal = axes[0];
  PixelMask& vertical = axes[1];
  // Clears the pixel, where the mask has it.
  const auto black = [](PixelMask& mask, std::int64_t x, std::int64_t y) {
    const std::int64_t column = x - mask.left;
    const std::int64_t row = y - mask.top;
    if (column >= 0 && column < mask.width && row >= 0 && row < mask.height)
      mask.pixels[static_cast<std::size_t>(row * mask.width + column)] = 0;
  };
  for (std::int64_t x = kOrigin + h; x <= kOrigin + d; ++x)
    black(horizontal, x, kOrigin);
  black(horizontal, kOrigin, kOrigin);
  for (std::int64_t y = kOrigin - h + 1; y <= kOrigin + d; ++y)
    black(vertical, kOrigin, y);
  black(vertical, kOrigin, kOrigin - d);
  return axes;
}

bool SamePixels(const PixelMask& a, const PixelMask& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
         a.pixels == b.pixels;
}

// Whether a text whose glyph pixels are `text` touches a figure: covers one of its
// pixels with its cells, which hide what lies beneath, or has a glyph pixel fewer
// than `gap` + 1 pixels from one of them, across, along or aslant, so that fewer
// than `gap` blank pixels stand between the two.
bool Touches(const PixelMask& text, const PixelMask& figure, int gap) {
  const std::int64_t left = std::max(text.left - gap, figure.left);
  const std::int64_t right = std::min(text.left + text.width + gap, figure.left + figure.width);
  const std::int64_t top = std::max(text.top - gap, figure.top);
  const std::int64_t bottom = std::min(text.top + text.height + gap, figure.top + figure.height);
  for (std::int64_t y = top; y < bottom; ++y) {
    for (std::int64_t x = left; x < right; ++x) {
      if (!figure.Has(static_cast<int>(x - figure.left), static_cast<int>(y - figure.top)))
        continue;
      const std::int64_t tx = x - text.left;
      const std::int64_t ty = y - text.top;
      if (tx >= 0 && tx < text.width && ty >= 0 && ty < text.height)
        return true;
      for (std::int64_t gy = std::max<std::int64_t>(ty - gap, 0);
           gy <= std::min<std::int64_t>(ty + gap, text.height - 1); ++gy) {
        for (std::int64_t gx = std::max<std::int64_t>(tx - gap, 0);
             gx <= std::min<std::int64_t>(tx + gap, text.width - 1); ++gx) {
          if (text.Has(static_cast<int>(gx), static_cast<int>(gy)))
            return true;
        }
      }
    }
  }
  return false;
}

// A tick's label: its tick, its text and the place the plot gives it.
struct TickLabel {
  const Tick& tick;
  QString text;
  std::int64_t x;
  std::int64_t y;
};

// What a tick's label keeps clear of: the arrowheads and the letters X and Y by
// two blank pixels, the axes where they stay red, the point's marker and the
// point's label's cells where the point is shown, every other tick and the
// labels written before it. A label written at the very place of one before it,
// with the same text, is that label again (the unit and the size tick coincide
// when the size is 1) and touches nothing by it.
class LabelPlaces {
 public:
  LabelPlaces(TCanvas& canvas, const std::array<Tick, 6>& ticks, const SearchPlotValues& v,
              PointMark point_mark)
      : canvas_(canvas) {
    figures_.reserve(8);
    for (PixelMask& mark : ArrowheadAndLetterPixels(canvas))
      figures_.push_back({std::move(mark), kLetterGap});
    for (PixelMask& stretch : RedAxisStretches(v.region_pixels, v.small_radius))
      figures_.push_back({std::move(stretch), kGap});
    if (point_mark == PointMark::kShown) {
      const int marker = 2 * kMarkerRadius;
      figures_.push_back(
          {PixelMask::Solid(v.point_x - kMarkerRadius, v.point_y - kMarkerRadius, marker, marker),
           kGap});
      figures_.push_back(
          {PixelMask::Solid(v.point_x + kMarkerRadius, v.point_y - kMarkerRadius,
                            static_cast<int>(canvas.TextWidth(v.point_label)), canvas.TextHeight()),
           kGap});
    }
    for (const Tick& tick : ticks)
      tick_pixels_.push_back(TickPixels(tick));
    written_.reserve(ticks.size());
  }

  // Where the label of the tick with the given index is written: at its place,
  // kept whole on what shows of the drawing; where it would touch something
  // there, at the nearest place along its axis, on the same side or across it,
  // where it touches nothing.
  PixelPosition Place(const TickLabel& label, std::size_t tick) {
    const std::int64_t width = canvas_.TextWidth(label.text);
    const std::int64_t height = canvas_.TextHeight();
    const PixelPosition start = WhollyVisible(label.x, label.y, width, height);
    PixelMask pixels = canvas_.TextPixels(start.x, start.y, label.text);
    const PixelMask& own_tick = tick_pixels_.at(tick);
    const PixelPosition at =
        Free(own_tick, pixels) ? start : NearestFree(label, own_tick, pixels, start);
    pixels.left = at.x;
    pixels.top = at.y;
    written_.push_back(std::move(pixels));
    return at;
  }

 private:
  // Whether the label's glyph pixels touch nothing; `own_tick` is the pixels of
  // the label's own tick.
  bool Free(const PixelMask& own_tick, const PixelMask& pixels) const {
    for (const Figure& figure : figures_) {
      if (Touches(pixels, figure.pixels, figure.gap))
        return false;
    }
    // The label's own tick, and any other at the very same pixels (the unit and
    // the size tick when the size is 1), lies beside it by design.
    for (const PixelMask& tick : tick_pixels_) {
      if (!SamePixels(tick, own_tick) && Touches(pixels, tick, kGap))
        return false;
    }
    for (const PixelMask& other : written_) {
      if (!SamePixels(pixels, other) && Touches(pixels, other, kGap))
        return false;
    }
    return true;
  }

  // The places along the label's axis, on its own side at the same distance from
  // the axis and on the other side as near the axis as the ticks allow, tried from
  // the nearest to `start` outwards; the first one that shows whole and touches
  // nothing.
  PixelPosition NearestFree(const TickLabel& label, const PixelMask& own_tick, PixelMask& pixels,
                            const PixelPosition start) const {
    const bool horizontal = label.tick.across_horizontal_axis;
    const std::int64_t width = pixels.width;
    const std::int64_t height = pixels.height;
    const std::int64_t across = horizontal ? start.y : start.x;
    const std::int64_t other_side = kOrigin - kTickNear - (horizontal ? height : width);
    const std::int64_t along = horizontal ? start.x : start.y;
    const auto free_at = [&](std::int64_t side, std::int64_t shift, PixelPosition& at) {
      at = horizontal ? PixelPosition{along + shift, side} : PixelPosition{side, along + shift};
      const PixelPosition whole = WhollyVisible(at.x, at.y, width, height);
      if (whole.x != at.x || whole.y != at.y)
        return false;
      pixels.left = at.x;
      pixels.top = at.y;
      return Free(own_tick, pixels);
    };
    // Both sides' places in one walk by distance: on a tie the own side's place
    // comes first, and on either side the one before the start along the axis.
    const std::int64_t jump = other_side - across;
    const std::int64_t reach = horizontal ? kDrawingWidth : kClientHeight;
    std::int64_t own = 0;
    std::int64_t other = 0;
    PixelPosition at{};
    while (own <= reach || other <= reach) {
      const bool own_next =
          other > reach || (own <= reach && own * own <= jump * jump + other * other);
      const std::int64_t side = own_next ? across : other_side;
      std::int64_t& shift = own_next ? own : other;
      if (free_at(side, -shift, at) || (shift != 0 && free_at(side, shift, at)))
        return at;
      ++shift;
    }
    return start;
  }

  TCanvas& canvas_;
  std::vector<Figure> figures_;
  std::vector<PixelMask> tick_pixels_;
  std::vector<PixelMask> written_;
};

}  // namespace

std::array<TickLabelPlace, 6> PlaceTickLabels(TCanvas& canvas, const PointQuery& query) {
  return PlaceTickLabels(canvas, query.scale, ComputeSearchPlotValues(query), PointMark::kShown);
}

std::array<TickLabelPlace, 6> PlaceTickLabels(TCanvas& canvas, std::int64_t scale,
                                              const SearchPlotValues& v, PointMark point_mark) {
  const std::int64_t m = scale;
  const std::int64_t d = v.region_pixels;
  const std::array<Tick, 6> ticks = TicksOf(m, d);
  // "1" beside the unit ticks, the size and its negation beside the size ticks,
  // below the horizontal axis and right of the vertical one; the labels of the
  // upper and the left tick stand before it.
  const TickLabel labels[] = {
      {ticks[0], QStringLiteral("1"), kOrigin + m, kOrigin + kTickFar},
      {ticks[1], QStringLiteral("1"), kOrigin + kTickFar, kOrigin - m},
      {ticks[2], v.size_text, kOrigin + d, kOrigin + kTickFar},
      {ticks[3], v.size_text, kOrigin + kTickFar, kOrigin - kLabelBackOff - d},
      {ticks[4], v.negative_size_text, kOrigin - kLabelBackOff - d, kOrigin + kTickFar},
      {ticks[5], v.negative_size_text, kOrigin + kTickFar, kOrigin + d}};
  LabelPlaces places(canvas, ticks, v, point_mark);
  std::array<TickLabelPlace, 6> placed;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PixelPosition at = places.Place(labels[i], i);
    placed[i] = {labels[i].text, at.x, at.y};
  }
  return placed;
}
