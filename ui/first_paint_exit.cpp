#include "ui/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
 public:
  explicit FirstPaintExit(QObject& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // The window gets its paint event before it and its children draw the
      // frame; a call sent through the event queue runs once that frame is done.
      // The process ends there and then: whatever the program would do next, the
      // work it leaves for after the first frame or the tearing down, is no part of
      // its start-up, and the peak memory the benchmark reads at the exit is the
      // start-up's own.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            std::puts(kFirstPaintLine);
            std::fflush(stdout);
            std::_Exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

void ExitAfterFirstPaintIfAsked(QObject& window) {
  if (qEnvironmentVariable(kExitAfterFirstPaintVariable) == QLatin1String("1"))
    new FirstPaintExit(window);  // Owned by the window.
}
