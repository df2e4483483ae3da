#include "plot/ticks.h"

#include "plot/geometry.h"

std::array<Tick, 6> TicksOf(std::int64_t scale, std::int64_t region_pixels) {
  constexpr std::int64_t kOrigin = kPlotOrigin;
  const std::int64_t m = scale;
  const std::int64_t d = region_pixels;
  return {{{true, kOrigin + m},
           {false, kOrigin - m},
           {true, kOrigin + d},
           {false, kOrigin - d},
           {true, kOrigin - d},
           {false, kOrigin + d}}};
}

PixelMask TickPixels(const Tick& tick) {
  constexpr int kLength = kTickNear + kTickFar;
  PixelMask pixels = tick.across_horizontal_axis
                         ? PixelMask::Clear(tick.at, kPlotOrigin - kTickNear, 1, kLength)
                         : PixelMask::Clear(kPlotOrigin - kTickNear, tick.at, kLength, 1);
  pixels.pixels.assign(pixels.pixels.size(), 1);
  return pixels;
}

void DrawTick(TCanvas& canvas, const Tick& tick) {
  if (tick.across_horizontal_axis)
    canvas.Line(tick.at, kPlotOrigin - kTickNear, tick.at, kPlotOrigin + kTickFar);
  else
    canvas.Line(kPlotOrigin - kTickNear, tick.at, kPlotOrigin + kTickFar, tick.at);
}
