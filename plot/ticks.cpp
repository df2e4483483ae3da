/*
 * Lays out the six ticks and gives a tick's stroke both as a mask and as a drawn line, from the
 * same two lengths about the axis.
 */
#include "plot/ticks.h"

#include "plot/geometry.h"

std::array<Tick, 6> TicksOf(std::int64_t scale, std::int64_t region_pixels) {
  constexpr std::int64_t kOrigin = kPlotOrigin;
  const std::int64_t m = scale;
  const std::int64_t d = region_pixels;
  // PlaceTickLabels pairs its labels with these by index, so the order must not change.
  return {{{true, kOrigin + m},
           {false, kOrigin - m},
           {true, kOrigin + d},
           {false, kOrigin - d},
           {true, kOrigin - d},
           {false, kOrigin + d}}};
}

PixelMask TickPixels(const Tick& tick) {
  // The mask's last pixel lies at kPlotOrigin + kTickFar - 1.
  constexpr int kLength = kTickNear + kTickFar;
  return tick.across_horizontal_axis
             ? PixelMask::Solid(tick.at, kPlotOrigin - kTickNear, 1, kLength)
             : PixelMask::Solid(kPlotOrigin - kTickNear, tick.at, kLength, 1);
}

void DrawTick(TCanvas& canvas, const Tick& tick) {
  if (tick.across_horizontal_axis)
    canvas.Line(tick.at, kPlotOrigin - kTickNear, tick.at, kPlotOrigin + kTickFar);
  else
    canvas.Line(kPlotOrigin - kTickNear, tick.at, kPlotOrigin + kTickFar, tick.at);
}
