/*
 * Keeps the shapes labels must avoid as filled paths and tests candidate places against them. The
 * caller adds the obstacles, asks PlaceLabel for a place and draws there with DrawBackedLabel.
 * Both use LabelBox, so with the same metrics and padding the box tested is the box filled. A
 * placed label blocks later ones only once its own box is added.
 */
#include "plot/figure_labels.h"

#include <QPainterPathStroker>
#include <algorithm>

void LabelObstacles::AddStroke(const QPainterPath& path, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  // Flat caps stop at the path's ends; other caps would block half the width beyond them.
  stroker.setCapStyle(Qt::FlatCap);
  areas_.push_back(stroker.createStroke(path));
}

void LabelObstacles::AddDisc(QPointF centre, double radius) {
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  areas_.push_back(disc);
}

void LabelObstacles::AddBox(const QRectF& box) {
  QPainterPath path;
  path.addRect(box);
  areas_.push_back(path);
}

bool LabelObstacles::Meet(const QRectF& box) const {
  for (const QPainterPath& area : areas_) {
    if (area.intersects(box))
      return true;
  }
  return false;
}

QRectF LabelBox(const FigureLabel& label, const QFontMetricsF& metrics, double padding) {
  // The glyph bounds are relative to a base line starting at (0, 0), hence the shift.
  return metrics.tightBoundingRect(label.text)
      .translated(label.baseline)
      .adjusted(-padding, -padding, padding, padding);
}

QPointF PlaceLabel(const QString& text, const std::vector<QPointF>& places,
                   const LabelObstacles& obstacles, const QRectF& area,
                   const QFontMetricsF& metrics, double padding) {
  const auto inside = [&](QPointF place) {
    return area.contains(LabelBox({text, place}, metrics, padding));
  };
  for (const QPointF place : places) {
    if (inside(place) && !obstacles.Meet(LabelBox({text, place}, metrics, padding)))
      return place;
  }
  const auto first_inside = std::find_if(places.begin(), places.end(), inside);
  return first_inside != places.end() ? *first_inside : places.front();
}

void DrawBackedLabel(QPainter& painter, const FigureLabel& label, const QFontMetricsF& metrics,
                     double padding) {
  // The backing fits the letters only if the painter's font is the one `metrics` measures.
  painter.fillRect(LabelBox(label, metrics, padding), Qt::white);
  painter.drawText(label.baseline, label.text);
}
