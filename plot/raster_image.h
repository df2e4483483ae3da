#pragma once

// The raster's pixels seen as a QImage, without a copy. The raster keeps
// 0xFFRRGGBB values row after row, which is exactly a 32-bit RGB image of
// width * 4 bytes per line.

#include <QImage>

#include "raster/raster.h"

// A read-only image over the raster's own pixels: it shows whatever the raster
// holds when it is drawn, and must not outlive the raster. copy() it for a
// picture of its own.
QImage RasterImage(const Raster& raster);
