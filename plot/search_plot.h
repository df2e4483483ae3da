#pragma once

// What a valid search draws on the plot: the unit and size ticks with their
// labels, the point's marker and label, and the region of the query's size,
// outlined in black and shaded white.

#include "logic/query.h"
#include "plot/canvas.h"
#include "plot/search_plot_values.h"

// Draws the search plot for a valid query. The point's label stays whole: where
// the outline, an axis stretch drawn red again, a letter or an arrowhead drawn
// after it would run through its cells, it is written once more, last, on its
// cells. Leaves the canvas with a red pen, a black font and the brush at the
// window's background colour.
void DrawSearchPlot(TCanvas& canvas, const PointQuery& query,
                    PointMark point_mark = PointMark::kShown);
