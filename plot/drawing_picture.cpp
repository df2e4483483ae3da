/*
 * Crops a client raster to the drawing, whether the raster is handed in or drawn afresh for one
 * search, and enlarges pictures with their print resolution recorded.
 */
#include "plot/drawing_picture.h"

#include "plot/base_picture.h"
#include "plot/canvas.h"
#include "plot/colors.h"
#include "plot/geometry.h"
#include "plot/raster_image.h"
#include "plot/search_plot.h"

QImage DrawingPicture(const Raster& client) {
  // copy() makes a picture of its own, which later searches leave as it is.
  return RasterImage(client).copy(0, 0, kDrawingWidth, kClientHeight);
}

QImage SearchDrawing(BitmapFont& font, const PointQuery& query, PointMark point_mark) {
  Raster client(kClientWidth, kClientHeight, clBtnFace);
  TCanvas canvas(client, font);
  DrawBasePicture(client, canvas);
  DrawSearchPlot(canvas, query, point_mark);
  return DrawingPicture(client);
}

void SetScreenResolution(QImage& picture, int factor) {
  // Qt stores whole dots per metre, so the value is rounded: factor 1 gives 96 / 0.0254 = 3779.5,
  // kept as 3780.
  const int dots_per_metre = qRound(kScreenDotsPerInch * factor / kMetresPerInch);
  picture.setDotsPerMeterX(dots_per_metre);
  picture.setDotsPerMeterY(dots_per_metre);
}

QImage EnlargedPicture(const QImage& picture, int factor) {
  if (factor == 1) {
    QImage same = picture;
    SetScreenResolution(same, 1);
    return same;
  }
  // With 32 bits a pixel on both sides the loop can copy whole QRgb values, whatever format came
  // in.
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  QImage enlarged(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
  for (int y = 0; y < enlarged.height(); ++y) {
    // Integer division repeats the source: at factor 3, rows 0 to 2 read source row 0 and row 3
    // reads row 1.
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
    auto* to = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
    for (int x = 0; x < enlarged.width(); ++x)
      to[x] = from[x / factor];
  }
  SetScreenResolution(enlarged, factor);
  return enlarged;
}
