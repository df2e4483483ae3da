#pragma once

// Picking the point with the mouse. While the scale field holds a usable scale,
// a left click on the plot field writes the unit point nearest to the clicked
// pixel into the X and Y fields, and the tooltip over the field shows, as the
// plot labels a point (PointLabel), the point a click there would pick. A click starts no search:
// the user still presses the search button.
//
// While ready, a click changes nothing else. After an answer or a refusal, a
// click starts the next question with the same scale and size: the window first
// returns to ready keeping the four input fields (start_next_question), and the
// tooltip says so.

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "plot/unit_point.h"

class QHelpEvent;
class QLineEdit;
class QMouseEvent;
class QWidget;
class SearchState;

class PointPicker : public QObject {
  Q_OBJECT

 public:
  // The fields the picker reads and writes, and the window's search state, which
  // tells whether a search can start.
  struct Controls {
    const QLineEdit* scale;
    QLineEdit* x;
    QLineEdit* y;
    const SearchState* state;
    // Returns the answered or refused window to ready, keeping what the input
    // fields hold.
    std::function<void()> start_next_question;
  };

  // Watches the plot field, a child of the window lying over the field's pixels.
  PointPicker(QWidget* field, Controls controls);

  // The tooltip over the plot field for the point a click would pick, given
  // whether that click starts the next question.
  static QString TipText(const UnitPoint& point, bool next_question);

  // The point a click on the client pixel would pick now, if any.
  std::optional<UnitPoint> PointAt(QPoint client_pixel) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The client pixel under a position given in the field's coordinates.
  QPoint ClientPixel(QPointF field_position) const;
  void Pick(const QMouseEvent& event);
  // Shows the tooltip for the pixel under the pointer, or hides it.
  void ShowTip(QPointF field_position, QPoint global_position) const;

  QWidget* field_;
  Controls controls_;
};
