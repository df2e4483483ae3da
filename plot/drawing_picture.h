#pragma once

// The drawing as a picture of its own, for the clipboard and for files: the part
// of the client image left of the panels, exactly as the image holds it at one
// image pixel per screen pixel. The error caption is a control lying above the
// image, never drawn into it, so the picture never shows it.

#include <QImage>

#include "raster/raster.h"

// The picture's width: the panels begin at this client column. It is as high
// as the client area.
inline constexpr int kDrawingWidth = 416;

QImage DrawingPicture(const Raster& client);
