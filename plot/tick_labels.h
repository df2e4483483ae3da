#pragma once

// Where a search writes the labels of its six ticks, clear of every other mark
// on the plot, so that no label reads as another number or as one word with a
// letter.

#include <QString>
#include <array>
#include <cstdint>

#include "logic/query.h"
#include "plot/canvas.h"
#include "plot/search_plot_values.h"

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

// The same from the values the plot works with, for a picture that marks the
// point or not.
std::array<TickLabelPlace, 6> PlaceTickLabels(TCanvas& canvas, std::int64_t scale,
                                              const SearchPlotValues& values, PointMark point_mark);
