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

QImage SearchDrawing(BitmapFont& font, const PointQuery& query) {
  Raster client(kClientWidth, kClientHeight, clBtnFace);
  TCanvas canvas(client, font);
  DrawBasePicture(client, canvas);
  DrawSearchPlot(canvas, query);
  return DrawingPicture(client);
}
