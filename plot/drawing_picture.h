#pragma once

// The drawing as a picture of its own, for the clipboard and for files: the part
// of the client image left of the panels (kDrawingWidth x kClientHeight pixels),
// exactly as the image holds it at one image pixel per screen pixel. The error
// caption is a control lying above the image, never drawn into it, so the
// picture never shows it.

#include <QImage>

#include "logic/query.h"
#include "plot/bitmap_font.h"
#include "plot/search_plot.h"
#include "raster/raster.h"

QImage DrawingPicture(const Raster& client);

// The picture of a valid search drawn from scratch: the base picture with the
// search plot over it, through one surface, as the window draws them. The same
// as DrawingPicture of the window's client image after that search.
QImage SearchDrawing(BitmapFont& font, const PointQuery& query,
                     PointMark point_mark = PointMark::kShown);

// The picture with every pixel made a `factor` x `factor` square, as the window
// shows its image at a whole-number zoom; the picture itself for factor 1.
QImage EnlargedPicture(const QImage& picture, int factor);
