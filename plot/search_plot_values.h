#pragma once

// The working values of one search in client pixels, all exact, and whether the
// picture marks the point: what the plot's ticks, labels and region are drawn
// from.

#include <QString>
#include <cstdint>

#include "logic/query.h"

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

// Whether the plot marks the point and writes its label: a picture without them
// asks the question instead of answering it, and its tick labels make no room
// for a point that is not there.
enum class PointMark { kShown, kHidden };
