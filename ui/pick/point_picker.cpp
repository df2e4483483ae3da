/*
 * Filters the plot field's events and turns mouse positions into unit points. Clicks and tooltips
 * take the same path, in which ClientPixel maps a position to a client pixel and PointAt maps that
 * to a point, so the two agree. The scale is read from its field each time, so nothing needs
 * refreshing when that text changes.
 */
#include "ui/pick/point_picker.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <cmath>

#include "plot/point_label.h"
#include "ui/state/search_state.h"

PointPicker::PointPicker(QWidget* field, Controls controls)
    : QObject(field), field_(field), controls_(controls) {
  // Mouse moves keep an open tooltip in step with the pointer.
  field_->setMouseTracking(true);
  field_->installEventFilter(this);
}

QString PointPicker::TipText(const UnitPoint& point, bool next_question) {
  const QString label = PointLabel(point.x, point.y);
  if (!next_question)
    return label;
  return QStringLiteral(
             "%1 \u2014 щелчок начнёт следующий вопрос с этой точкой; масштаб и размер "
             "останутся.")
      .arg(label);
}

std::optional<UnitPoint> PointPicker::PointAt(QPoint client_pixel) const {
  const std::optional<std::int32_t> scale = PickingScale(controls_.scale->text().toStdString());
  if (!scale)
    return std::nullopt;
  return NearestUnitPoint(*scale, client_pixel.x(), client_pixel.y());
}

// Rounds down instead of truncating: with the field at 8, a position of -0.5 gives pixel 7,
// outside the field, where a plain cast would give 8, inside it.
QPoint PointPicker::ClientPixel(QPointF field_position) const {
  // On a scaled screen a position may fall between two client pixels; the pixel
  // is the one that contains it.
  return field_->pos() + QPoint(static_cast<int>(std::floor(field_position.x())),
                                static_cast<int>(std::floor(field_position.y())));
}

void PointPicker::Pick(const QMouseEvent& event) {
  const std::optional<UnitPoint> point = PointAt(ClientPixel(event.position()));
  if (!point)
    return;
  // The point is already worked out here, and the return to ready comes before the coordinates are
  // written, so they land in a ready window.
  if (!controls_.state->CanSearch())
    controls_.start_next_question();
  controls_.x->setText(QString::number(point->x));
  controls_.y->setText(QString::number(point->y));
}

void PointPicker::ShowTip(QPointF field_position, QPoint global_position) const {
  const std::optional<UnitPoint> point = PointAt(ClientPixel(field_position));
  if (point)
    QToolTip::showText(global_position, TipText(*point, !controls_.state->CanSearch()), field_);
  else
    QToolTip::hideText();
}

bool PointPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_)
    return false;
  switch (event->type()) {
    case QEvent::MouseButtonRelease: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      // A release outside the field (after a drag) lies on no field pixel and
      // picks nothing.
      if (mouse.button() == Qt::LeftButton)
        Pick(mouse);
      return false;
    }
    case QEvent::ToolTip: {
      const auto& help = static_cast<const QHelpEvent&>(*event);
      ShowTip(help.pos(), help.globalPos());
      // Handled here, so the field's own tooltip handling does not run.
      return true;
    }
    case QEvent::MouseMove: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      // Only an open tooltip follows the pointer; opening one is left to the ToolTip event.
      if (QToolTip::isVisible())
        ShowTip(mouse.position(), mouse.globalPosition().toPoint());
      return false;
    }
    default:
      return false;
  }
}
