#pragma once

// What a valid search draws on the plot: the unit and size ticks with their
// labels, the point's marker and label, and the region of the query's size,
// outlined in black and shaded white.

#include <QString>
#include <array>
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

// A tick's label as the search plot writes it: the text and the top-left corner
// of its first cell.
struct TickLabelPlace {
  QString text;
  std::int64_t x;
  std::int64_t y;
};

// The six tick labels of a valid query, in the order the plot writes them: "1"
// beside the right and the upper unit tick, then the size's labels at the right,
// upper, left and lower size tick. Each stands at the place the plot gives it,
// kept whole left of the panels; where that place would touch the letter X or
// Y or an arrowhead (closer than two blank pixels), an axis where it stays red,
// the point's marker or the cells of the point's label, another tick or a label
// written before it, it moves along its axis, on its side or across to the other
// side next to the ticks, by the least distance at which it touches none of
// them. Draws nothing.
std::array<TickLabelPlace, 6> PlaceTickLabels(TCanvas& canvas, const PointQuery& query);

// Whether the plot marks the point and writes its label: a picture without them
// asks the question instead of answering it, and its tick labels make no room
// for a point that is not there.
enum class PointMark { kShown, kHidden };

// Draws the search plot for a valid query. The point's label stays whole: where
// the outline, an axis stretch drawn red again, a letter or an arrowhead drawn
// after it would run through its cells, it is written once more, last, on its
// cells. Leaves the canvas with a red pen, a black font and the brush at the
// window's background colour.
void DrawSearchPlot(TCanvas& canvas, const PointQuery& query,
                    PointMark point_mark = PointMark::kShown);
