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

// A rectangle of client pixels: columns left ... right - 1, rows top ... bottom - 1.
struct PixelRect {
  std::int64_t left, top, right, bottom;
};

// The pixels that the lines draw within the rectangle, as a mask of it.
template <typename DrawLines>
PixelMask LinePixels(const PixelRect& rect, DrawLines draw_lines) {
  constexpr std::uint32_t kInk = 1;
  const auto width = static_cast<int>(rect.right - rect.left);
  const auto height = static_cast<int>(rect.bottom - rect.top);
  Raster scratch(width, height, 0);
  draw_lines([&](int x0, int y0, int x1, int y1) {
    scratch.DrawLine(x0 - rect.left, y0 - rect.top, x1 - rect.left, y1 - rect.top, kInk);
  });
  PixelMask pixels = PixelMask::Clear(rect.left, rect.top, width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (scratch.Pixel(x, y) == kInk)
        pixels.Set(x, y);
    }
  }
  return pixels;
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

std::vector<PixelMask> ArrowheadAndLetterPixels(TCanvas& canvas) {
  // The arrowheads stand where they stand whatever the canvas, so their pixels
  // are worked out once; the letters' depend on the canvas's font.
  static const std::array<PixelMask, 2> kArrowheads{
      LinePixels({kHorizontalArrowBack, kPlotOrigin - kArrowSpread, kAxisEnd + 1,
                  kPlotOrigin + kArrowSpread + 1},
                 [](auto line) {
                   line(kHorizontalArrowBack, kPlotOrigin - kArrowSpread, kAxisEnd, kPlotOrigin);
                   line(kHorizontalArrowBack, kPlotOrigin + kArrowSpread, kAxisEnd, kPlotOrigin);
                 }),
      LinePixels({kPlotOrigin - kArrowSpread, kAxisStart, kPlotOrigin + kArrowSpread + 1,
                  kVerticalArrowBack + 1},
                 [](auto line) {
                   line(kPlotOrigin - kArrowSpread, kVerticalArrowBack, kPlotOrigin, kAxisStart);
                   line(kPlotOrigin + kArrowSpread, kVerticalArrowBack, kPlotOrigin, kAxisStart);
                 })};
  return {kArrowheads[0], kArrowheads[1],
          canvas.TextPixels(kLetterYX, kLetterYY, QStringLiteral("Y")),
          canvas.TextPixels(kLetterXX, kLetterXY, QStringLiteral("X"))};
}

const std::array<PixelMask, 2>& AxisLinePixels() {
  static const std::array<PixelMask, 2> kAxes{
      LinePixels({kAxisStart, kPlotOrigin, kAxisEnd, kPlotOrigin + 1},
                 [](auto line) { line(kAxisStart, kPlotOrigin, kAxisEnd, kPlotOrigin); }),
      LinePixels({kPlotOrigin, kAxisStart, kPlotOrigin + 1, kAxisEnd},
                 [](auto line) { line(kPlotOrigin, kAxisStart, kPlotOrigin, kAxisEnd); })};
  return kAxes;
}

void DrawFieldFrame(Raster& raster) {
  raster.MaskRectangle(kFieldFirst, kFieldFirst, kFieldLast + 1, kFieldLast + 1, clBlack, clWhite,
                       kFrameDashes);
}
