#pragma once

// Ends the application once a window has painted its first frame, so that the time
// from a program's start to its first frame can be measured from outside, as the
// time from starting the process to its exit.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QWidget& window) { window.installEventFilter(this); }

  // Whether the window has painted; the line to print at exit then says so, so that
  // a probe that failed to paint is never measured as a fast start.
  bool painted() const { return painted_; }

  static constexpr char kPaintedLine[] = "first paint";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // The window gets its paint event before it and its children draw the frame;
      // a quit sent through the event queue lets that frame finish first.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};
