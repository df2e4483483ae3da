#include "plot/search_plot.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "plot/axes.h"
#include "plot/geometry.h"
#include "plot/point_label.h"
#include "plot/region_pixels.h"
#include "plot/region_shading.h"
#include "raster/hollows.h"

namespace {

constexpr std::int64_t kOrigin = kPlotOrigin;

// Writes a text and keeps its glyph pixels, whose hollows the shading leaves.
void Label(TCanvas& canvas, std::int64_t x, std::int64_t y, const QString& text,
           std::vector<PixelMask>& drawn) {
  drawn.push_back(canvas.TextOut(x, y, text));
}

// A tick across an axis: kTickNear pixels to one side of it, kTickFar to the
// other, at `at` pixels along it.
struct Tick {
  bool across_horizontal_axis;  // a vertical stroke on the horizontal axis
  std::int64_t at;
};

PixelMask TickPixels(const Tick& tick) {
  constexpr int kLength = kTickNear + kTickFar;
  PixelMask pixels = tick.across_horizontal_axis
                         ? PixelMask::Clear(tick.at, kOrigin - kTickNear, 1, kLength)
                         : PixelMask::Clear(kOrigin - kTickNear, tick.at, kLength, 1);
  pixels.pixels.assign(pixels.pixels.size(), 1);
  return pixels;
}

// The unit ticks across the positive axes, then the size ticks on the right,
// upper, left and lower half-axes.
std::vector<Tick> TicksOf(std::int64_t scale, std::int64_t region_pixels) {
  const std::int64_t m = scale;
  const std::int64_t d = region_pixels;
  return {{true, kOrigin + m},  {false, kOrigin - m}, {true, kOrigin + d},
          {false, kOrigin - d}, {true, kOrigin - d},  {false, kOrigin + d}};
}

void DrawTick(TCanvas& canvas, const Tick& tick) {
  if (tick.across_horizontal_axis)
    canvas.Line(tick.at, kOrigin - kTickNear, tick.at, kOrigin + kTickFar);
  else
    canvas.Line(kOrigin - kTickNear, tick.at, kOrigin + kTickFar, tick.at);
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

// A mark a tick's label keeps clear of, and how many blank pixels it keeps
// between its glyphs and the mark.
struct Figure {
  PixelMask pixels;
  int gap;
};

// Beside a letter or an arrowhead a label would read as one word with it, so
// more blank pixels stand between them than between a label and anything else.
constexpr int kGap = 1;
constexpr int kLetterGap = 2;

// Every pixel of a rectangle.
PixelMask Solid(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  PixelMask pixels = PixelMask::Clear(left, top, static_cast<int>(width), static_cast<int>(height));
  pixels.pixels.assign(pixels.pixels.size(), 1);
  return pixels;
}

// The pixels of the axis lines that stay red after the search: all but those the
// outline covers in black, where it runs along the axes (the horizontal one
// between the circles, the vertical one from just below the small circle down to
// the triangle's corner), the large circle's top and the origin. The stretches
// the shading crosses are drawn red again.
std::vector<PixelMask> RedAxisStretches(std::int64_t d, std::int64_t h) {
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
  return {std::move(horizontal), std::move(vertical)};
}

bool SamePixels(const PixelMask& a, const PixelMask& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
         a.pixels == b.pixels;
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
// labels written before it. A
// label written at the very place of one before it, with the same text, is that
// label again (the unit and the size tick coincide when the size is 1) and
// touches nothing by it.
class LabelPlaces {
 public:
  LabelPlaces(TCanvas& canvas, const std::vector<Tick>& ticks, const SearchPlotValues& v,
              PointMark point_mark)
      : canvas_(canvas) {
    for (PixelMask& mark : ArrowheadAndLetterPixels(canvas))
      figures_.push_back({std::move(mark), kLetterGap});
    for (PixelMask& stretch : RedAxisStretches(v.region_pixels, v.small_radius))
      figures_.push_back({std::move(stretch), kGap});
    if (point_mark == PointMark::kShown) {
      const std::int64_t marker = 2 * kMarkerRadius;
      figures_.push_back(
          {Solid(v.point_x - kMarkerRadius, v.point_y - kMarkerRadius, marker, marker), kGap});
      figures_.push_back({Solid(v.point_x + kMarkerRadius, v.point_y - kMarkerRadius,
                                canvas.TextWidth(v.point_label), canvas.TextHeight()),
                          kGap});
    }
    for (const Tick& tick : ticks)
      tick_pixels_.push_back(TickPixels(tick));
  }

  // Where the label is written: at its place, kept whole on what shows of the
  // drawing; where it would touch something there, at the nearest place along
  // its axis, on the same side or across it, where it touches nothing.
  PixelPosition Place(const TickLabel& label) {
    const std::int64_t width = canvas_.TextWidth(label.text);
    const std::int64_t height = canvas_.TextHeight();
    const PixelPosition start = WhollyVisible(label.x, label.y, width, height);
    PixelMask pixels = canvas_.TextPixels(start.x, start.y, label.text);
    const PixelMask own_tick = TickPixels(label.tick);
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

// The tick labels' places, from the values the plot works with.
std::array<TickLabelPlace, 6> PlaceLabels(TCanvas& canvas, std::int64_t scale,
                                          const SearchPlotValues& v, PointMark point_mark) {
  const std::int64_t m = scale;
  const std::int64_t d = v.region_pixels;
  const std::vector<Tick> ticks = TicksOf(m, d);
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
    const PixelPosition at = places.Place(labels[i]);
    placed[i] = {labels[i].text, at.x, at.y};
  }
  return placed;
}

}  // namespace

std::array<TickLabelPlace, 6> PlaceTickLabels(TCanvas& canvas, const PointQuery& query) {
  return PlaceLabels(canvas, query.scale, ComputeSearchPlotValues(query), PointMark::kShown);
}

SearchPlotValues ComputeSearchPlotValues(const PointQuery& query) {
  const std::int64_t scale = query.scale;
  const RegionPixels region = RegionPixels::Around(kOrigin, scale * query.size);
  return SearchPlotValues{
      region.radius,
      region.small_radius,
      kOrigin + scale * query.x,
      kOrigin - scale * query.y,
      QString::number(query.size),
      QString::number(-std::int64_t{query.size}),
      PointLabel(query.x, query.y),
  };
}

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
  const std::vector<Tick> ticks = TicksOf(m, d);
  const std::array<TickLabelPlace, 6> labels = PlaceLabels(canvas, m, v, point_mark);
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
