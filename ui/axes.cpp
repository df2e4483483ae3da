#include "axes.h"

#include "plot_geometry.h"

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

void Line(TCanvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

}  // namespace

void DrawAxes(TCanvas& canvas) {
  canvas.SetPenColor(clRed);
  canvas.SetFontColor(clRed);

  Line(canvas, kAxisStart, kPlotOrigin, kAxisEnd, kPlotOrigin);
  Line(canvas, kHorizontalArrowBack, kPlotOrigin - kArrowSpread, kAxisEnd, kPlotOrigin);
  Line(canvas, kHorizontalArrowBack, kPlotOrigin + kArrowSpread, kAxisEnd, kPlotOrigin);

  Line(canvas, kPlotOrigin, kAxisStart, kPlotOrigin, kAxisEnd);
  Line(canvas, kPlotOrigin - kArrowSpread, kVerticalArrowBack, kPlotOrigin, kAxisStart);
  Line(canvas, kPlotOrigin + kArrowSpread, kVerticalArrowBack, kPlotOrigin, kAxisStart);

  canvas.TextOut(kPlotOrigin + 5, kAxisStart + 2, QStringLiteral("Y"));
  canvas.TextOut(kHorizontalArrowBack, kPlotOrigin + 5, QStringLiteral("X"));
}

void DrawFieldFrame(Raster& raster) {
  raster.MaskRectangle(kFieldFirst, kFieldFirst, kFieldLast + 1, kFieldLast + 1, clBlack, clWhite,
                       kFrameDashes);
}
