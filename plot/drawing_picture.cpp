#include "plot/drawing_picture.h"

#include "plot/base_picture.h"
#include "plot/canvas.h"
#include "plot/colors.h"
#include "plot/geometry.h"
#include "plot/search_plot.h"

QImage DrawingPicture(const Raster& client) {
  const QImage whole(reinterpret_cast<const uchar*>(client.data()), client.width(), client.height(),
                     client.width() * 4, QImage::Format_RGB32);
  // copy() makes a picture of its own, which later searches leave as it is.
  return whole.copy(0, 0, kDrawingWidth, kClientHeight);
}

QImage SearchDrawing(BitmapFont& font, const PointQuery& query) {
  Raster client(kClientWidth, kClientHeight, clBtnFace);
  TCanvas canvas(client, font);
  DrawBasePicture(client, canvas);
  DrawSearchPlot(canvas, query);
  return DrawingPicture(client);
}
