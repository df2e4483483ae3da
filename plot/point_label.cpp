/*
 * Fills a two-place template, x first and then y.
 */
#include "plot/point_label.h"

QString PointLabel(std::int32_t x, std::int32_t y) {
  return QStringLiteral("(%1;%2)").arg(x).arg(y);
}
