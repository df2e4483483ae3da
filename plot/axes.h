#pragma once

// The base picture of the plot field: the red axes with their arrowheads and
// letters, and the dashed frame around the field.

#include <array>
#include <cstdint>
#include <vector>

#include "plot/canvas.h"

// Draws the two red axes, their arrowheads and the letters X and Y. Sets the pen
// and font colours to red and leaves the brush as it is: with the brush at the
// window's background colour the letters' cells do not show.
void DrawAxes(TCanvas& canvas);

// The pixels of the two arrowheads and of the letters X and Y, one mask for each,
// as DrawAxes draws them: what the ticks' labels keep clear of.
std::vector<PixelMask> ArrowheadAndLetterPixels(TCanvas& canvas);

// The pixels of the two axis lines, the horizontal one first, as DrawAxes draws
// them: each a mask one pixel thick. Worked out once.
const std::array<PixelMask, 2>& AxisLinePixels();

// Draws the field's frame on pixels 8 and 407 of both axes: black dashes, and a
// white inside, both combined with the pixels beneath by bitwise AND, so the frame
// never hides what lies under it. Uses its own pen and brush, not the canvas's.
void DrawFieldFrame(Raster& raster);
