#pragma once

// The white shading of the region, by border fills that stop at black.

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "pixel_box.h"

// Shades the region whose black outline is already drawn, around the plot origin
// with radius `radius` and small radius `small_radius` (pixels), in the canvas's
// brush colour.
//
// The fill starts just left of the vertical axis and just above the horizontal
// one. The texts and the marker that the search drew (`drawn_over`) may lie on
// that pixel or wall off parts of the region with their black pixels; so every
// part of the region that reaches outside those boxes is filled too, from a pixel
// next to the box. What lies wholly inside a box (the marker's inside, the hollows
// of glyphs) keeps its colour.
void ShadeRegion(TCanvas& canvas, std::int64_t radius, std::int64_t small_radius,
                 const std::vector<PixelBox>& drawn_over);
