// What the drawing surface puts on the client image: the base picture of axes
// and frame, text cells, and the search plot of a query, checked pixel by pixel.

#include <QTest>
#include <algorithm>
#include <limits>
#include <vector>

#include "logic/region.h"
#include "plot/axes.h"
#include "plot/base_picture.h"
#include "plot/bitmap_font.h"
#include "plot/canvas.h"
#include "plot/colors.h"
#include "plot/fonts.h"
#include "plot/geometry.h"
#include "plot/region_pixels.h"
#include "plot/search_plot.h"
#include "plot/tick_labels.h"
#include "tests/support/plot_pictures.h"
#include "tests/support/qt_test_main.h"
#include "tests/support/region_oracle.h"

namespace {

constexpr int O = kPlotOrigin;

// A client image with the base picture, and the surface that draws on it.
struct Plot {
  BitmapFont font{LayoutFont(kSansSerifFamily, -11)};
  BasePlot base{font};
  Raster& raster = base.raster;
  TCanvas& canvas = base.canvas;

  Rgb At(int x, int y) const { return raster.Pixel(x, y); }
  void Search(std::int32_t m, std::int32_t r, std::int32_t x, std::int32_t y) {
    DrawSearchPlot(canvas, PointQuery{m, r, x, y});
  }
};

// A half-open pixel rectangle.
struct Box {
  std::int64_t left, top, right, bottom;
  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// The text cells and the marker that a search draws: glyphs may wall off parts
// of the region there, so the shading is not checked inside them.
std::vector<Box> TextsAndMarker(Plot& p, const PointQuery& q) {
  const SearchPlotValues v = ComputeSearchPlotValues(q);
  const std::int64_t h = p.font.height();
  const auto cell = [&](std::int64_t x, std::int64_t y, const QString& text) {
    return Box{x, y, x + p.canvas.TextWidth(text), y + h};
  };
  std::vector<Box> boxes;
  for (const TickLabelPlace& label : PlaceTickLabels(p.canvas, q))
    boxes.push_back(cell(label.x, label.y, label.text));
  boxes.push_back(cell(v.point_x + 2, v.point_y - 2, v.point_label));
  boxes.push_back(Box{v.point_x - 2, v.point_y - 2, v.point_x + 2, v.point_y + 2});
  return boxes;
}

// Checks that every pixel two pixels deep inside the region, as the region's rule
// has it, is shaded (or is an axis, tick or glyph pixel) and that no pixel two
// pixels deep outside it is. Returns a description of the first pixel that is
// wrong, or nothing.
QByteArray WrongShading(Plot& p, const PointQuery& q) {
  using region_oracle::Depth;
  const std::vector<Box> covered = TextsAndMarker(p, q);
  const int d = q.scale * q.size;
  const region_oracle::PixelDepths depths(kClientWidth, kClientHeight, O, O, d, 2,
                                          region_oracle::Neighbourhood::kDisc);
  for (int y = std::max(0, O - d - 3); y <= std::min(kClientHeight - 1, O + d + 3); ++y) {
    for (int x = std::max(0, O - d - 3); x <= std::min(kClientWidth - 1, O + d + 3); ++x) {
      const Rgb c = p.At(x, y);
      const bool is_covered = std::any_of(covered.begin(), covered.end(),
                                          [&](const Box& b) { return b.Contains(x, y); });
      if (depths.At(x, y) == Depth::kDeepInside) {
        if (!is_covered && c != clWhite && c != clBlack && c != clRed) {
          return Where("unshaded inside", x, y);
        }
      } else if (depths.At(x, y) == Depth::kDeepOutside && c == clWhite) {
        return Where("shaded outside", x, y);
      }
    }
  }
  return {};
}

QByteArray Query(const PointQuery& q) {
  return " M=" + QByteArray::number(q.scale) + " R=" + QByteArray::number(q.size) +
         " X=" + QByteArray::number(q.x) + " Y=" + QByteArray::number(q.y);
}

// The pixels a drawing step alone draws on an empty white image, with the pen and
// font colours black unless the step sets its own (cell backgrounds, in the
// brush colour, are left out).
template <typename Draw>
std::vector<std::pair<int, int>> PixelsDrawnBy(Draw draw) {
  Raster blank(kClientWidth, kClientHeight, clWhite);
  BitmapFont font{LayoutFont(kSansSerifFamily, -11)};
  TCanvas canvas{blank, font};
  canvas.SetPenColor(clBlack);
  canvas.SetFontColor(clBlack);
  canvas.SetBrushColor(clWhite);
  draw(canvas);
  std::vector<std::pair<int, int>> pixels;
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x) {
      if (blank.Pixel(x, y) != clWhite)
        pixels.emplace_back(x, y);
    }
  }
  return pixels;
}

// The region's outline, drawn line by line and arc by arc from the region's pixel
// geometry.
std::vector<std::pair<int, int>> OutlinePixels(std::int64_t d) {
  const RegionOutline outline = OutlineOf(RegionPixels::Around(O, d));
  return PixelsDrawnBy([&](TCanvas& c) {
    for (const OutlineLine& line :
         {outline.slanted_side, outline.vertical_axis, outline.horizontal_axis}) {
      c.Line(line.x0, line.y0, line.x1, line.y1);
    }
    for (const OutlineArc& arc : {outline.large_half_circle, outline.small_quarter_circle})
      c.Arc(arc.x1, arc.y1, arc.x2, arc.y2, arc.x3, arc.y3, arc.x4, arc.y4);
  });
}

// The arrowheads' strokes and the glyph pixels of the letters X and Y: what the
// base picture draws red off the two axis lines.
std::vector<std::pair<int, int>> ArrowheadAndLetterPixels() {
  std::vector<std::pair<int, int>> pixels = PixelsDrawnBy([](TCanvas& c) { DrawAxes(c); });
  std::erase_if(pixels, [](std::pair<int, int> p) { return p.first == O || p.second == O; });
  return pixels;
}

// Reads a text of `count` characters back from the picture, its first cell at
// (x, y): each character is the one among "-0123456789" with the most glyph
// pixels of which every one is shown, on the visible drawing (left of the
// panels) and black, or red where the letter X or Y lies over it; "?" where
// none is.
QString ReadBack(Plot& p, int x, int y, int count) {
  const QString candidates = QStringLiteral("-0123456789");
  QString text;
  int pen_x = x;
  for (int i = 0; i < count; ++i) {
    QChar best = u'?';
    int best_pixels = 0;
    int best_advance = 0;
    for (QChar c : candidates) {
      const Glyph& glyph = p.font.GlyphOf(c.unicode());
      int pixels = 0;
      bool shown = true;
      for (int row = 0; row < p.font.height() && shown; ++row) {
        for (int column = 0; column < glyph.width && shown; ++column) {
          if (glyph.mask[std::size_t(row * glyph.width + column)] == 0)
            continue;
          const int gx = pen_x + glyph.left + column;
          const int gy = y + row;
          shown = gx >= 0 && gx < kDrawingWidth && gy >= 0 && gy < kClientHeight &&
                  (p.At(gx, gy) == clBlack || p.At(gx, gy) == clRed);
          ++pixels;
        }
      }
      if (shown && pixels > best_pixels) {
        best = c;
        best_pixels = pixels;
        best_advance = glyph.advance;
      }
    }
    text += best;
    pen_x += best_advance;
  }
  return text;
}

// What is wrong with the point's label as the picture shows it, or nothing: in its
// cells, from the marker's right edge, every glyph pixel must be black and no
// other pixel black or red, so that no line makes another number of it.
QByteArray PointLabelNotWhole(Plot& p, const PointQuery& q) {
  const SearchPlotValues v = ComputeSearchPlotValues(q);
  const PixelMask glyphs = p.canvas.TextPixels(v.point_x + 2, v.point_y - 2, v.point_label);
  int shown = 0;
  for (int y = 0; y < glyphs.height; ++y) {
    for (int x = 0; x < glyphs.width; ++x) {
      const std::int64_t ix = glyphs.left + x;
      const std::int64_t iy = glyphs.top + y;
      if (!p.raster.Contains(ix, iy))
        continue;
      const Rgb c = p.At(int(ix), int(iy));
      if (glyphs.Has(x, y) && c != clBlack)
        return Where("a glyph pixel of the point's label is not black", ix, iy);
      if (!glyphs.Has(x, y) && (c == clBlack || c == clRed))
        return Where("a line runs through the point's label", ix, iy);
      shown += glyphs.Has(x, y);
    }
  }
  if (shown < 10)
    return "the point's label does not show";
  return {};
}

// What is wrong with a tick label at its place, or nothing: it must read back as
// its text; its cells hide no pixel of an axis line but the outline's black ones
// and cover nothing of the point's marker and label's cells, and its glyphs
// stand a blank pixel away from those and two from every arrowhead and letter
// pixel.
QByteArray TickLabelNotClear(Plot& p, const PointQuery& q, const TickLabelPlace& label,
                             const std::vector<std::pair<int, int>>& marks) {
  const SearchPlotValues v = ComputeSearchPlotValues(q);
  const PixelMask glyphs = p.canvas.TextPixels(label.x, label.y, label.text);
  if (ReadBack(p, int(label.x), int(label.y), int(label.text.size())) != label.text)
    return "the tick label " + label.text.toUtf8() + " does not read back";
  const Box cells{label.x, label.y, label.x + glyphs.width, label.y + glyphs.height};
  const Box point_label{v.point_x + 2, v.point_y - 2,
                        v.point_x + 2 + p.canvas.TextWidth(v.point_label),
                        v.point_y - 2 + p.font.height()};
  const Box marker{v.point_x - 2, v.point_y - 2, v.point_x + 2, v.point_y + 2};
  // How far the nearest glyph pixel lies from (x, y), across or along.
  const auto glyph_distance = [&](std::int64_t x, std::int64_t y) {
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (int gy = 0; gy < glyphs.height; ++gy) {
      for (int gx = 0; gx < glyphs.width; ++gx) {
        if (glyphs.Has(gx, gy))
          nearest = std::min(
              nearest, std::max(std::abs(glyphs.left + gx - x), std::abs(glyphs.top + gy - y)));
      }
    }
    return nearest;
  };
  for (std::int64_t y = cells.top - 2; y < cells.bottom + 2; ++y) {
    for (std::int64_t x = cells.left - 2; x < cells.right + 2; ++x) {
      const bool in_cells = cells.Contains(x, y);
      if (in_cells && (x == O || y == O) && p.At(int(x), int(y)) != clBlack)
        return Where("the tick label's cells hide a red axis pixel", x, y);
      if ((point_label.Contains(x, y) || marker.Contains(x, y)) &&
          (in_cells || glyph_distance(x, y) <= 1))
        return Where("the tick label touches the point's marker or label", x, y);
    }
  }
  for (auto [mx, my] : marks) {
    if (cells.Contains(mx, my) || glyph_distance(mx, my) <= 2)
      return Where("the tick label stands within two pixels of a letter or arrowhead", mx, my);
  }
  return {};
}
}  // namespace

class PlotTest : public QObject {
  Q_OBJECT

 private slots:
  void axesAreRedWithArrowheads() {
    Plot p;
    for (int i = kFieldFirst + 1; i < kFieldLast; ++i) {
      QVERIFY2(p.At(i, O) == clRed || i == O, Where("horizontal axis", i, O));
      QVERIFY2(p.At(O, i) == clRed, Where("vertical axis", O, i));
    }
    for (auto [x, y] : {std::pair{400, 204}, {400, 212}, {204, 17}, {212, 17}, {404, 206}}) {
      QVERIFY2(p.At(x, y) == clRed, Where("arrowhead", x, y));
    }
    QCOMPARE(p.canvas.PenColor(), clRed);
    QCOMPARE(p.canvas.FontColor(), clRed);
    QCOMPARE(p.canvas.BrushColor(), clBtnFace);
  }

  // The letters are red glyphs on cells of the background colour: no box shows.
  void axisLettersHaveNoVisibleBox() {
    Plot p;
    const struct {
      const char* letter;
      int x, y;
    } letters[] = {{"Y", 213, 11}, {"X", 400, 213}};
    for (const auto& letter : letters) {
      int red = 0;
      for (int y = letter.y; y < letter.y + p.font.height(); ++y) {
        for (int x = letter.x; x < letter.x + 7; ++x) {
          const Rgb c = p.At(x, y);
          QVERIFY2(c == clRed || c == clBtnFace || c == clBlack, Where(letter.letter, x, y));
          red += c == clRed;
        }
      }
      QVERIFY2(red >= 5, letter.letter);
    }
  }

  void frameDashesLieOnTheFieldEdges() {
    Plot p;
    for (int edge : {kFieldFirst, kFieldLast}) {
      int black_row = 0, black_column = 0;
      for (int i = kFieldFirst; i <= kFieldLast; ++i) {
        black_row += p.At(i, edge) == clBlack;
        black_column += p.At(edge, i) == clBlack;
      }
      // Dashes of 18 and gaps of 6: three quarters of each edge is black.
      QVERIFY2(black_row > 280 && black_row < 320, Where("row", edge, black_row));
      QVERIFY2(black_column > 280 && black_column < 320, Where("column", edge, black_column));
    }
    QCOMPARE(p.At(kFieldFirst, kFieldFirst), clBlack);
    for (int i : {kFieldFirst - 1, kFieldLast + 1})
      QCOMPARE(p.At(i, 100), clBtnFace);
    QCOMPARE(p.At(100, 100), clBtnFace);
  }

  void textCellsTakeTheBrushAndGlyphsTheFontColour() {
    Plot p;
    p.canvas.SetBrushColor(clWhite);
    p.canvas.SetFontColor(clBlack);
    const QString text = QStringLiteral("(-2;3)");
    const std::int64_t width = p.canvas.TextWidth(text);
    p.canvas.TextOut(50, 50, text);
    QCOMPARE(p.canvas.PenX(), 50 + width);
    QCOMPARE(p.canvas.PenY(), std::int64_t{50});
    int glyph_pixels = 0;
    for (int y = 50; y < 50 + p.font.height(); ++y) {
      for (int x = 50; x < 50 + width; ++x) {
        QVERIFY2(p.At(x, y) == clWhite || p.At(x, y) == clBlack, Where("text cell", x, y));
        glyph_pixels += p.At(x, y) == clBlack;
      }
    }
    QVERIFY(glyph_pixels > 10);
    QCOMPARE(p.At(49, 50), clBtnFace);
    QCOMPARE(p.At(int(50 + width), 50), clBtnFace);
  }

  // A line from one point to another, in the pen colour and without its end
  // pixel, leaves the current position at its end, where the next LineTo starts;
  // the pen keeps its colour for the next call.
  void lineStartsWhereItIsToldAndLeavesThePositionAtItsEnd() {
    Plot p;
    p.canvas.SetPenColor(clBlack);
    p.canvas.MoveTo(10, 10);
    p.canvas.Line(50, 60, 55, 60);
    QCOMPARE(p.canvas.PenX(), std::int64_t{55});
    QCOMPARE(p.canvas.PenY(), std::int64_t{60});
    p.canvas.LineTo(55, 63);
    for (int x = 50; x < 55; ++x)
      QVERIFY2(p.At(x, 60) == clBlack, Where("line", x, 60));
    for (int y = 60; y < 63; ++y)
      QVERIFY2(p.At(55, y) == clBlack, Where("line on from its end", 55, y));
    QCOMPARE(p.At(49, 60), clBtnFace);
    QCOMPARE(p.At(55, 63), clBtnFace);
    QCOMPARE(p.At(10, 10), clBtnFace);
    QCOMPARE(p.canvas.PenColor(), clBlack);
  }

  void workingValuesAreExact_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<qint64>("d");
    QTest::addColumn<qint64>("h");
    QTest::addColumn<qint64>("px");
    QTest::addColumn<qint64>("py");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("negative_size");
    QTest::newRow("typical") << 20 << 5 << -2 << 3 << 100LL << 50LL << 168LL << 148LL << "(-2;3)"
                             << "-5";
    QTest::newRow("D=15 rounds up to even")
        << 15 << 1 << 0 << 0 << 15LL << 8LL << 208LL << 208LL << "(0;0)"
        << "-1";
    QTest::newRow("D=25 rounds down to even")
        << 25 << 1 << 0 << 0 << 25LL << 12LL << 208LL << 208LL << "(0;0)"
        << "-1";
    QTest::newRow("D=35 rounds up to even")
        << 35 << 1 << 0 << 0 << 35LL << 18LL << 208LL << 208LL << "(0;0)"
        << "-1";
    QTest::newRow("32-bit extremes")
        << 200 << 1 << std::numeric_limits<int>::min() << std::numeric_limits<int>::min() << 200LL
        << 100LL << 208LL - 200LL * 2147483648LL << 208LL + 200LL * 2147483648LL
        << "(-2147483648;-2147483648)"
        << "-1";
  }
  void workingValuesAreExact() {
    QFETCH(int, m);
    QFETCH(int, r);
    QFETCH(int, x);
    QFETCH(int, y);
    const SearchPlotValues v = ComputeSearchPlotValues(PointQuery{m, r, x, y});
    QTEST(qint64(v.region_pixels), "d");
    QTEST(qint64(v.small_radius), "h");
    QTEST(qint64(v.point_x), "px");
    QTEST(qint64(v.point_y), "py");
    QTEST(v.point_label, "label");
    QTEST(v.negative_size_text, "negative_size");
    QCOMPARE(v.size_text, QString::number(r));
  }

  void typicalQuestionPixelByPixel() {
    Plot p;
    p.Search(20, 5, -2, 3);
    // Unit ticks at 20 pixels and size ticks at 100 pixels from the origin.
    for (int t = -2; t <= 2; ++t) {
      for (int at : {228, 308, 108}) {
        // The left size tick crosses the axis stretch that is drawn red again.
        const Rgb expected = at == 108 && t == 0 ? clRed : clBlack;
        QVERIFY2(p.At(at, O + t) == expected, Where("x tick", at, O + t));
      }
      for (int at : {188, 108})
        QVERIFY2(p.At(O + t, at) == clBlack, Where("y tick", O + t, at));
    }
    // The marker: a round dot 4 pixels across on (166..169, 146..149), black
    // around a middle of the background colour.
    for (auto [x, y] : {std::pair{166, 147},
                        {166, 148},
                        {169, 147},
                        {169, 148},
                        {167, 146},
                        {168, 146},
                        {167, 149},
                        {168, 149}}) {
      QVERIFY2(p.At(x, y) == clBlack, Where("marker outline", x, y));
    }
    for (auto [x, y] : {std::pair{167, 147}, {168, 147}, {167, 148}, {168, 148}}) {
      QVERIFY2(p.At(x, y) == clBtnFace, Where("marker inside", x, y));
    }
    // Shading inside each piece; none in the small quarter circle or lower right.
    for (auto [x, y] :
         {std::pair{150, 190}, {120, 200}, {270, 190}, {300, 205}, {190, 230}, {205, 300}}) {
      QVERIFY2(p.At(x, y) == clWhite, Where("shaded", x, y));
    }
    for (auto [x, y] : {std::pair{220, 195}, {240, 200}, {260, 260}, {320, 150}, {100, 100}}) {
      QVERIFY2(p.At(x, y) == clBtnFace, Where("not shaded", x, y));
    }
    // The axis stretches the shading crossed are red again.
    for (int i = 1; i < 50; ++i)
      QVERIFY2(p.At(O, O - 50 - i) == clRed, Where("axis", O, O - 50 - i));
    for (int i = 1; i < 100; ++i)
      QVERIFY2(p.At(O - i, O) == clRed, Where("axis", O - i, O));
    // The surface is left with a red pen, black font and the background brush.
    QCOMPARE(p.canvas.PenColor(), clRed);
    QCOMPARE(p.canvas.FontColor(), clBlack);
    QCOMPARE(p.canvas.BrushColor(), clBtnFace);
  }

  // The largest region: size ticks on the frame at 8 and one pixel outside it
  // at 408.
  void largestRegionTicksReachTheFrame() {
    Plot p;
    p.Search(10, 20, 1000, 1000);
    for (auto [x, y] : {std::pair{8, 207}, {408, 207}, {207, 8}, {207, 408}}) {
      QVERIFY2(p.At(x, y) == clBlack, Where("tick", x, y));
    }
    QCOMPARE(p.At(12, 200), clWhite);
  }

  // The size labels show whole, left of the panels and inside the window: one
  // that would fall partly outside moves inward by the least that keeps it whole,
  // so every glyph of "R" and "-R" can be read back from the picture; one that
  // fits, and touches nothing, stays where the ticks put it. Near the largest
  // regions a label that would touch the letter X or Y or an arrowhead stands
  // where it touches none of their pixels, with two blank pixels at least between
  // them and its glyphs.
  void sizeLabelsShowWholeAndReadBack_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("r");
    QTest::addColumn<bool>("moved");
    QTest::newRow("D=200, the right label would cross X") << 10 << 20 << true;
    QTest::newRow("D=200, another two-digit size") << 20 << 10 << true;
    QTest::newRow("D=200, one-digit size") << 200 << 1 << true;
    QTest::newRow("D=198") << 11 << 18 << true;
    QTest::newRow("D=196") << 14 << 14 << true;
    QTest::newRow("D=185, the upper label would lie on Y") << 37 << 5 << true;
    QTest::newRow("D=100, labels stay") << 20 << 5 << false;
  }
  void sizeLabelsShowWholeAndReadBack() {
    QFETCH(int, m);
    QFETCH(int, r);
    QFETCH(bool, moved);
    Plot p;
    const PointQuery q{m, r, 100000, 100000};
    p.Search(m, r, q.x, q.y);
    const int d = m * r;
    const QString size = QString::number(r);
    const QString negative = QString::number(-r);
    const struct {
      const char* where;
      int x, y;
      QString text;
    } labels[] = {{"right", O + d, O + 3, size},
                  {"top", O + 3, O - 12 - d, size},
                  {"left", O - 12 - d, O + 3, negative},
                  {"bottom", O + 3, O + d, negative}};
    const std::array<TickLabelPlace, 6> placed = PlaceTickLabels(p.canvas, q);
    const std::vector<std::pair<int, int>> marks = ArrowheadAndLetterPixels();
    bool any_moved = false;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto& label = labels[i];
      const TickLabelPlace& at = placed[i + 2];
      QCOMPARE(at.text, label.text);
      const int width = int(p.canvas.TextWidth(label.text));
      const int height = p.font.height();
      // Kept whole: columns 0 to 415, rows 0 to 418.
      const int x = std::clamp(label.x, 0, kDrawingWidth - width);
      const int y = std::clamp(label.y, 0, kClientHeight - height);
      any_moved |= QPoint(int(at.x), int(at.y)) != QPoint(x, y);
      if (d <= 100)
        QCOMPARE(QPoint(int(at.x), int(at.y)), QPoint(label.x, label.y));
      QVERIFY(at.x >= 0 && at.x + width <= kDrawingWidth && at.y >= 0 &&
              at.y + height <= kClientHeight);
      QCOMPARE(ReadBack(p, int(at.x), int(at.y), int(label.text.size())), label.text);
      const PixelMask glyphs = p.canvas.TextPixels(at.x, at.y, label.text);
      for (auto [mx, my] : marks) {
        QVERIFY2(!(mx >= at.x && mx < at.x + width && my >= at.y && my < at.y + height),
                 Where(label.where, mx, my) + " is an arrowhead's or a letter's under the label");
        for (int gy = 0; gy < glyphs.height; ++gy) {
          for (int gx = 0; gx < glyphs.width; ++gx) {
            if (glyphs.Has(gx, gy) && std::abs(glyphs.left + gx - mx) <= 2 &&
                std::abs(glyphs.top + gy - my) <= 2)
              QFAIL(Where(label.where, mx, my) + " is touched by a glyph of the label");
          }
        }
      }
    }
    QCOMPARE(any_moved, moved);
  }

  // Every label reads true. The point's label shows whole wherever the outline,
  // an axis stretch drawn red again, a letter or an arrowhead would run through
  // it; the tick labels keep clear of the point, of the red axes and, by two
  // blank pixels, of the letters and arrowheads, so that none reads as another
  // number or as one word with X or Y.
  void everyLabelReadsTrue_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("the arc over the minus of (-14;7)") << 13 << 15 << -14 << 7;
    QTest::newRow("(0;0) over the unit tick's 1") << 10 << 1 << 0 << 0;
    QTest::newRow("the vertical 1 over the red x axis, 20 beside X") << 10 << 20 << 5 << 5;
    QTest::newRow("X beside 3") << 66 << 3 << 1000 << 1000;
    QTest::newRow("15 beside an arrowhead") << 13 << 15 << 1000 << 1000;
    QTest::newRow("the red axis stretch through the point's label") << 20 << 10 << -5 << 0;
    QTest::newRow("the point's label over the letter X") << 10 << 19 << 19 << 0;
  }
  void everyLabelReadsTrue() {
    QFETCH(int, m);
    QFETCH(int, r);
    QFETCH(int, x);
    QFETCH(int, y);
    Plot p;
    const PointQuery q{m, r, x, y};
    DrawSearchPlot(p.canvas, q);
    if (x < 1000) {
      const QByteArray wrong = PointLabelNotWhole(p, q);
      if (!wrong.isEmpty())
        QFAIL(wrong + Query(q));
    }
    const std::vector<std::pair<int, int>> marks = ArrowheadAndLetterPixels();
    for (const TickLabelPlace& label : PlaceTickLabels(p.canvas, q)) {
      const QByteArray wrong = TickLabelNotClear(p, q, label, marks);
      if (!wrong.isEmpty())
        QFAIL(wrong + Query(q));
    }
  }

  // After every search the arrowheads and the letters X and Y are red, each of
  // their pixels, but where a tick crosses them, and the outline black, but for the two stretches
  // of axis drawn red again over the shading.
  void arrowheadsAndLettersStayRedOverEveryRegion() {
    const std::vector<std::pair<int, int>> marks = ArrowheadAndLetterPixels();
    QVERIFY(marks.size() > 30);
    for (int m = kSmallestScale; m <= kLargestScale; ++m) {
      for (int r = kSmallestSize; m * r <= kLargestRegion; ++r) {
        Plot p;
        const PointQuery q{m, r, 100000, 100000};
        DrawSearchPlot(p.canvas, q);
        const SearchPlotValues v = ComputeSearchPlotValues(q);
        const std::vector<std::pair<int, int>> outline = OutlinePixels(v.region_pixels);
        const auto on_repaired_axis = [&](int x, int y) {
          return (x == O && y <= O - v.small_radius && y > O - v.region_pixels) ||
                 (y == O && x >= O - v.region_pixels && x < O);
        };
        for (auto [x, y] : outline) {
          const Rgb expected = on_repaired_axis(x, y) ? clRed : clBlack;
          if (p.At(x, y) != expected)
            QFAIL(Where("outline", x, y) + Query(q));
        }
        // The ticks that cross an arrowhead stay black over it.
        const auto on_tick = [&](int x, int y) {
          const int d = int(v.region_pixels);
          const bool across_horizontal =
              y >= O - 2 && y <= O + 2 && (x == O + q.scale || x == O + d);
          const bool across_vertical = x >= O - 2 && x <= O + 2 && (y == O - q.scale || y == O - d);
          return across_horizontal || across_vertical;
        };
        for (auto [x, y] : marks) {
          const bool black = on_tick(x, y) || std::find(outline.begin(), outline.end(),
                                                        std::pair{x, y}) != outline.end();
          if (p.At(x, y) != (black ? clBlack : clRed))
            QFAIL(Where("arrowhead or letter", x, y) + Query(q));
        }
      }
    }
  }

  // For every valid scale and size, with the point far away: the outline closes,
  // so the shading covers the region and nothing beyond it.
  void everyRegionIsShadedExactly() {
    for (int m = kSmallestScale; m <= kLargestScale; ++m) {
      for (int r = kSmallestSize; m * r <= kLargestRegion; ++r) {
        Plot p;
        const PointQuery q{m, r, 100000, 100000};
        DrawSearchPlot(p.canvas, q);
        const QByteArray wrong = WrongShading(p, q);
        if (!wrong.isEmpty())
          QFAIL(wrong + Query(q));
      }
    }
  }

  // Points near the origin put the marker and its label over the place where
  // the shading starts; the region is shaded all the same.
  void regionIsShadedWhateverCoversTheSeed() {
    bool seed_was_covered = false;
    for (int m : {10, 11, 12, 13, 15, 20, 40}) {
      for (int x = -3; x <= 0; ++x) {
        for (int y = -1; y <= 2; ++y) {
          Plot p;
          const PointQuery q{m, kLargestRegion / m, x, y};
          DrawSearchPlot(p.canvas, q);
          const std::vector<Box> boxes = TextsAndMarker(p, q);
          seed_was_covered |= std::any_of(boxes.begin(), boxes.end(),
                                          [](const Box& b) { return b.Contains(O - 2, O - 1); });
          const QByteArray wrong = WrongShading(p, q);
          if (!wrong.isEmpty())
            QFAIL(wrong + Query(q));
        }
      }
    }
    QVERIFY2(seed_was_covered,
             "no case put the label or the marker over the shading's usual start");
  }

  void pointAtTheOriginStillShadesTheRegion() {
    Plot p;
    p.Search(20, 5, 0, 0);
    for (auto [x, y] : {std::pair{150, 190}, {270, 190}, {190, 230}}) {
      QVERIFY2(p.At(x, y) == clWhite, Where("shaded", x, y));
    }
  }

  // Points anywhere in the 32-bit range are drawn where they fall, or not at all.
  void pointsAtTheExtremesDrawNothingStray() {
    const int extremes[] = {std::numeric_limits<int>::min(), -1000000, 1000000,
                            std::numeric_limits<int>::max()};
    for (int x : extremes) {
      for (int y : extremes) {
        Plot reference;
        reference.Search(200, 1, 0, 10000);
        Plot p;
        p.Search(200, 1, x, y);
        QVERIFY2(SamePixels(p.raster, reference.raster),
                 QByteArray("X=") + QByteArray::number(x) + " Y=" + QByteArray::number(y));
      }
    }
  }
};

TOCHKA_PLOT_TEST_MAIN(PlotTest)

#include "plot_test.moc"
