#pragma once

#include <algorithm>
#include <cstdint>

// Where the plot lives in the window's client area, in pixels (x to the right,
// y downwards). A point (x, y) in units at scale M lies at pixel
// (kPlotOrigin + M * x, kPlotOrigin - M * y).

inline constexpr int kClientWidth = 645;
inline constexpr int kClientHeight = 419;

// The plot origin is this pixel on both axes.
inline constexpr int kPlotOrigin = 208;

// The plot field is the square of pixels kFieldFirst ... kFieldLast on both axes.
inline constexpr int kFieldFirst = 8;
inline constexpr int kFieldSize = 400;
inline constexpr int kFieldLast = kFieldFirst + kFieldSize - 1;

// What a search draws around the axes: ticks reach kTickNear pixels to one side
// of their axis and kTickFar to the other; the labels of the upper and left size
// ticks stand kLabelBackOff pixels before the tick; the point's marker covers the
// kMarkerRadius pixels on each side of the point, and its label starts at the
// marker's right edge.
inline constexpr int kTickNear = 2;
inline constexpr int kTickFar = 3;
inline constexpr int kLabelBackOff = 12;
inline constexpr int kMarkerRadius = 2;

// The drawing is the part of the client area left of the right-hand panels,
// which begin at this column: columns 0 ... kDrawingWidth - 1 and rows
// 0 ... kClientHeight - 1. Only that part of what the plot draws shows.
inline constexpr int kDrawingWidth = 416;

// Where a text of `width` x `height` pixels put at (x, y) lies wholly within what
// shows of the drawing: moved inward, each way, by the least that keeps it
// whole; where it already is whole, it stays. Returns the new top-left corner.
struct PixelPosition {
  std::int64_t x;
  std::int64_t y;
};
inline PixelPosition WhollyVisible(std::int64_t x, std::int64_t y, std::int64_t width,
                                   std::int64_t height) {
  return {std::clamp<std::int64_t>(x, 0, std::max<std::int64_t>(kDrawingWidth - width, 0)),
          std::clamp<std::int64_t>(y, 0, std::max<std::int64_t>(kClientHeight - height, 0))};
}
