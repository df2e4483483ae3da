#include "plot/drawing_picture.h"

#include "plot/geometry.h"
#include "plot/raster_image.h"

QImage DrawingPicture(const Raster& client) {
  // copy() makes a picture of its own, which later searches leave as it is.
  return RasterImage(client).copy(0, 0, kDrawingWidth, kClientHeight);
}
