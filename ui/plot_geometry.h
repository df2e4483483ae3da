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
