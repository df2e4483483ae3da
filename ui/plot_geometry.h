#pragma once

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
