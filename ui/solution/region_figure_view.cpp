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
  update();
}

void RegionFigureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  DrawRegionFigure(painter, QRectF(rect()), size_, point_, style_);
}
