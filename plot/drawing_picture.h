#pragma once

// The drawing as a picture of its own, for the clipboard and for files: the part
// of the client image left of the panels (kDrawingWidth x kClientHeight pixels),
// exactly as the image holds it at one image pixel per screen pixel. The error
// caption is a control lying above the image, never drawn into it, so the
// picture never shows it.

#include <QImage>

#include "raster/raster.h"

QImage DrawingPicture(const Raster& client);
