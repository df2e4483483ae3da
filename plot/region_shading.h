#pragma once

// The white shading of the region: what border fills that stop at black paint
// when started from every part of the region.

#include "plot/canvas.h"
#include "plot/region_pixels.h"
#include "raster/hollows.h"

// Shades the region, whose black outline is already drawn, in the canvas's brush
// colour.
//
// The fill starts just left of the vertical axis and just above the horizontal
// one. The ticks' labels and the point's marker and label may lie on that pixel
// or wall off parts of the region with their black pixels, so every part of the
// region that the fill did not reach is filled too, from its first pixel. The
// hollows of glyphs and the marker's inside keep their colour.
void ShadeRegion(TCanvas& canvas, const RegionPixels& region, const Hollows& hollows);
