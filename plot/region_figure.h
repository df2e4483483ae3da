#pragma once

// The region's figure as a textbook draws it, in vectors: axes with unit marks,
// the region shaded and hatched, each boundary that belongs drawn solid and each
// that does not dashed, the excluded end points hollow, and the point marked with
// its label. It is apart from the plot field's pixels (plot/search_plot.h), which
// it never touches, and draws into any QPainter: an image of any size, a PDF page,
// a printer.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <optional>

// How the figure looks: on the screen, tinted and in colour, its marks spaced
// to the figure's reach; in print, black on white over a grid of unit cells,
// reaching two whole cells past the region and the point, as a task book prints
// it.
enum class FigureStyle : std::uint8_t { kScreen, kPrint };

// A point of the plane with integer coordinates, as a query gives it, and the
// name a question gives it, such as «A». A named point is labelled with its name
// alone, as a textbook marks the points its text lists with their coordinates;
// one without a name, with its coordinates.
struct FigurePoint {
  std::int32_t x;
  std::int32_t y;
  QString name;
};

// Where the figure's plane lies in `area`: the transform from the plane's
// coordinates (y upwards) to the painter's, square units, the origin in the
// middle, reaching a little past the region and past the point, so both show.
// The area must have a positive width and height.
QTransform RegionFigureTransform(const QRectF& area, std::int32_t size,
                                 std::optional<FigurePoint> point,
                                 FigureStyle style = FigureStyle::kScreen);

// How far, in units, the print figure reaches from the origin along each axis:
// a whole number, two past the farthest of the region and the point.
double PrintFigureReach(std::int32_t size, std::optional<FigurePoint> point);

// The width of a boundary's line in the painter's units for a figure in `area`;
// the axes are a quarter as wide, and an end point's circle has a radius of
// 1.6 of these widths.
double RegionFigureLineWidth(const QRectF& area);

// Draws the figure of the region of the given size (at least 1) into `area`,
// with the point and its label when one is given. Draws nothing for an empty area
// or a size below 1. The painter's state is kept.
// `label_scale` sizes its labels against their usual size, which follows the
// figure's lines: larger for large print.
void DrawRegionFigure(QPainter& painter, const QRectF& area, std::int32_t size,
                      std::optional<FigurePoint> point, FigureStyle style = FigureStyle::kScreen,
                      double label_scale = 1);
