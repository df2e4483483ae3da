/*
 * Stores the size, the optional point and the style, and redraws the whole figure from them at
 * each paint.
 */
#include "ui/solution/region_figure_view.h"

#include <QPainter>

RegionFigureView::RegionFigureView(QWidget* parent, FigureStyle style)
    : QWidget(parent), style_(style) {
  setMinimumSize(240, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RegionFigureView::Show(std::int32_t size, std::optional<FigurePoint> point) {
  size_ = size;
  point_ = point;
  // Only schedules a repaint, so several calls before the next paint draw just the last values.
  update();
}

void RegionFigureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  DrawRegionFigure(painter, QRectF(rect()), size_, point_, style_);
}

QString RegionFigureDescription(std::int32_t size) {
  // Only %1 is replaced: size 3 gives "R = 3", while the points stay written as (R/2; 0) and (R;
  // 0).
  return QStringLiteral(
             "Область размера R = %1: четверть круга во II четверти, четверть кольца в I и "
             "треугольник в III. Границы, которые принадлежат области, — сплошные линии, "
             "которые не принадлежат, — пунктир; точки (R/2; 0) и (R; 0) выколоты.")
      .arg(size);
}
