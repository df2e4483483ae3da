#pragma once

// One answered question on a page, as the window prints it: the question, the
// print figure of the region with the point (plot/region_figure.h), the verdict
// with its reason, and the textbook's solution (logic/solution.h).

#include <QPainter>
#include <QRectF>

#include "logic/query.h"

// Draws the question on the page `page`, in a painter whose device has
// `resolution` units to the inch (a printer's, a PDF writer's).
void DrawQuestionPage(QPainter& painter, const QRectF& page, double resolution,
                      const PointQuery& query);
