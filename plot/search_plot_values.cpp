/*
 * Turns a query into pixel values and label texts: the scale multiplies its units, and y is
 * subtracted because pixel rows grow downwards.
 */
#include "plot/search_plot_values.h"

#include "plot/geometry.h"
#include "plot/point_label.h"
#include "plot/region_pixels.h"

SearchPlotValues ComputeSearchPlotValues(const PointQuery& query) {
  // Held in 64 bits, so each product below is computed in 64 bits.
  const std::int64_t scale = query.scale;
  const RegionPixels region = RegionPixels::Around(kPlotOrigin, scale * query.size);
  return SearchPlotValues{
      region.radius,
      region.small_radius,
      kPlotOrigin + scale * query.x,
      kPlotOrigin - scale * query.y,
      QString::number(query.size),
      QString::number(-std::int64_t{query.size}),
      PointLabel(query.x, query.y),
  };
}
