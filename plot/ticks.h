#pragma once

// The six ticks a search draws across the axes: the unit ticks and the ticks at
// the region's size.

#include <array>
#include <cstdint>

#include "plot/canvas.h"

// A tick across an axis: kTickNear pixels to one side of it, kTickFar to the
// other, at `at` pixels along it.
struct Tick {
  bool across_horizontal_axis;  // a vertical stroke on the horizontal axis
  std::int64_t at;
};

// The unit ticks across the positive axes, then the size ticks on the right,
// upper, left and lower half-axes.
std::array<Tick, 6> TicksOf(std::int64_t scale, std::int64_t region_pixels);

// The pixels the tick's stroke covers.
PixelMask TickPixels(const Tick& tick);

// Draws the tick's stroke in the pen colour.
void DrawTick(TCanvas& canvas, const Tick& tick);
