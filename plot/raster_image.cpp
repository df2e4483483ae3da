#include "plot/raster_image.h"

QImage RasterImage(const Raster& raster) {
  // The constructor that takes constant data never writes to it; a QImage that
  // would be changed detaches into a copy of its own first.
  return QImage(reinterpret_cast<const uchar*>(raster.data()), raster.width(), raster.height(),
                static_cast<qsizetype>(raster.width()) * 4, QImage::Format_RGB32);
}
