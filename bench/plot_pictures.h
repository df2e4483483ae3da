#pragma once

// The pictures the plot benchmarks draw and check against: the client image with
// the base picture of axes and frame, and with a search plot over it, each drawn
// from scratch the way the window draws it.

#include "logic/query.h"
#include "plot/bitmap_font.h"
#include "raster/raster.h"

// Scale 10 and size 20 make the largest region the field holds (200 pixels around
// the origin), so the most pixels are outlined and shaded. The point lies inside, in
// the upper-left quarter disc.
inline constexpr PointQuery kLargestRegionQuery{10, 20, -5, 5};

// A client-sized image in the window's background colour with the axes and the
// field's frame.
Raster BasePicture(BitmapFont& font);

// The base picture with the search plot of the query drawn over it.
Raster SearchPicture(BitmapFont& font, const PointQuery& query);

// Whether two images have the same size and the same pixels.
bool SamePixels(const Raster& a, const Raster& b);
