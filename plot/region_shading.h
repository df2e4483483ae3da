#pragma once

// The white shading of the region: border fills that stop at black, from every
// part of the region but those a label or the point's marker walls off itself.

#include <vector>

#include "plot/canvas.h"
#include "plot/region_pixels.h"
#include "raster/pixel_mask.h"

// Shades the region, whose black outline is already drawn, in the canvas's brush
// colour: a border fill that stops at black from the first pixel of each part of
// the region, row by row from the top, that is neither black, nor of the brush
// colour already, nor walled off (a pixel of one of the masks `walled_off`). The
// outline closes the region, so no fill leaves it. A label's glyphs or the marker
// may lie on any one pixel or cut the region into parts, the origin's marker on
// the pixel just left of the vertical axis and just above the horizontal one, and
// every part is shaded all the same; only the hollows of glyphs and the marker's
// inside, given as `walled_off`, keep their colour.
void ShadeRegion(TCanvas& canvas, const RegionPixels& region,
                 const std::vector<PixelMask>& walled_off);
