#include "ui/context_menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class ShiftF10 : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
      return false;
    // The request the menu key makes: to the widget with the keyboard, at its
    // text cursor where it has one.
    auto* widget = static_cast<QWidget*>(watched);
    const QPoint position = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, position, widget->mapToGlobal(position),
                              Qt::NoModifier);
    QApplication::sendEvent(widget, &request);
    return true;
  }
};

}  // namespace

void OpenContextMenusOnShiftF10(QApplication& app) {
  app.installEventFilter(new ShiftF10(&app));
}
