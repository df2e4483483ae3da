#pragma once

// What a valid search draws on the plot: the unit and size ticks with their
// labels, the point's marker and label, and the region of the query's size,
// outlined in black and shaded white.

#include <QString>
#include <cstdint>

#include "logic/query.h"
#include "plot/canvas.h"

// The working values of one search, in client pixels, all exact.
struct SearchPlotValues {
  std::int64_t region_pixels;  // the region's radius, scale * size
  std::int64_t small_radius;   // half of it, rounded half to even
  std::int64_t point_x;        // the point's pixel position
  std::int64_t point_y;
  QString size_text;  // labels of the size ticks
  QString negative_size_text;
  QString point_label;  // "(x;y)"
};

SearchPlotValues ComputeSearchPlotValues(const PointQuery& query);

// Draws the search plot for a valid query. Leaves the canvas with a red pen, a
// black font and the brush at the window's background colour.
void DrawSearchPlot(TCanvas& canvas, const PointQuery& query);
