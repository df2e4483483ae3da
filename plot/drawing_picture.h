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

// The resolution of the screen the window's pixels are made for, in dots per
// inch, and an inch in metres, as images record their resolution.
inline constexpr double kScreenDotsPerInch = 96.0;
inline constexpr double kMetresPerInch = 0.0254;

// Records in the picture the resolution at which it prints at the size the
// screen shows it: 96 dots per inch times `factor`, the pixels of the picture
// to one pixel of the screen.
void SetScreenResolution(QImage& picture, int factor);

// The picture with every pixel made a `factor` x `factor` square, as the window
// shows its image at a whole-number zoom; the picture itself for factor 1. Its
// resolution is recorded (SetScreenResolution), so it prints at the size of the
// screen's picture.
QImage EnlargedPicture(const QImage& picture, int factor);
