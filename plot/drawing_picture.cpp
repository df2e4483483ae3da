#include "plot/drawing_picture.h"

#include "plot/geometry.h"

QImage DrawingPicture(const Raster& client) {
  const QImage whole(reinterpret_cast<const uchar*>(client.data()), client.width(), client.height(),
                     client.width() * 4, QImage::Format_RGB32);
  // copy() makes a picture of its own, which later searches leave as it is.
  return whole.copy(0, 0, kDrawingWidth, kClientHeight);
}
