#include "plot/axes.h"

#include <algorithm>

#include "plot/geometry.h"

namespace {

// Dashes of the frame, in pixels along its perimeter.
constexpr Raster::DashPattern kFrameDashes{18, 6};

// Axes run from one pixel inside the field's first row and column to its last.
constexpr int kAxisStart = kFieldFirst + 1;
constexpr int kAxisEnd = kFieldLast;
// Arrowheads: two strokes from 4 pixels beside the axis, 7 pixels back.
constexpr int kArrowSpread = 4;
constexpr int kArrowLength = 7;
constexpr int kHorizontalArrowBack = kAxisEnd - kArrowLength;
constexpr int kVerticalArrowBack = kAxisStart + 8;

// The letters' cells: Y right of the vertical axis' arrowhead, X below the
// horizontal one's.
constexpr int kLetterYX = kPlotOrigin + 5;
constexpr int kLetterYY = kAxisStart + 2;
constexpr int kLetterXX = kHorizontalArrowBack;
constexpr int kLetterXY = kPlotOrigin + 5;

void HorizontalArrowhead(TCanvas& canvas) {
  canvas.Line(kHorizontalArrowBack, kPlotOrigin - kArrowSpread, kAxisEnd, kPlotOrigin);
  canvas.Line(kHorizontalArrowBack, kPlotOrigin + kArrowSpread, kAxisEnd, kPlotOrigin);
}

void VerticalArrowhead(TCanvas& canvas) {
  canvas.Line(kPlotOrigin - kArrowSpread, kVerticalArrowBack, kPlotOrigin, kAxisStart);
  canvas.Line(kPlotOrigin + kArrowSpread, kVerticalArrowBack, kPlotOrigin, kAxisStart);
}

}  // namespace

void DrawAxes(TCanvas& canvas) {
  canvas.SetPenColor(clRed);
  canvas.SetFontColor(clRed);

  canvas.Line(kAxisStart, kPlotOrigin, kAxisEnd, kPlotOrigin);
  HorizontalArrowhead(canvas);
  canvas.Line(kPlotOrigin, kAxisStart, kPlotOrigin, kAxisEnd);
  VerticalArrowhead(canvas);

  canvas.TextOut(kLetterYX, kLetterYY, QStringLiteral("Y"));
  canvas.TextOut(kLetterXX, kLetterXY, QStringLiteral("X"));
}

std::array<PixelRect, 2> RedrawArrowheadsAndLetters(TCanvas& canvas) {
  canvas.SetPenColor(clRed);
  HorizontalArrowhead(canvas);
  VerticalArrowhead(canvas);
  const Rgb font_colour = canvas.FontColor();
  canvas.SetFontColor(clRed);
  canvas.GlyphsOut(kLetterYX, kLetterYY, QStringLiteral("Y"));
  canvas.GlyphsOut(kLetterXX, kLetterXY, QStringLiteral("X"));
  canvas.SetFontColor(font_colour);

  // The arrowheads' strokes end on the axis' last pixel; the letters fill at most
  // their cells.
  const std::int64_t height = canvas.TextHeight();
  const PixelRect horizontal_end{
      kHorizontalArrowBack, kPlotOrigin - kArrowSpread,
      std::max<std::int64_t>(kAxisEnd + 1, kLetterXX + canvas.TextWidth(QStringLiteral("X"))),
      std::max<std::int64_t>(kPlotOrigin + kArrowSpread + 1, kLetterXY + height)};
  const PixelRect vertical_end{
      kPlotOrigin - kArrowSpread, kAxisStart,
      std::max<std::int64_t>(kPlotOrigin + kArrowSpread + 1,
                             kLetterYX + canvas.TextWidth(QStringLiteral("Y"))),
      std::max<std::int64_t>(kVerticalArrowBack + 1, kLetterYY + height)};
  return {horizontal_end, vertical_end};
}

void DrawFieldFrame(Raster& raster) {
  raster.MaskRectangle(kFieldFirst, kFieldFirst, kFieldLast + 1, kFieldLast + 1, clBlack, clWhite,
                       kFrameDashes);
}
