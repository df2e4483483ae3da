#include "ui/window_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Asks to leave the maximized state whenever the window enters it.
class MaximizeTurnDown : public QObject {
 public:
  explicit MaximizeTurnDown(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        (window_.windowState() & Qt::WindowMaximized)) {
      // Asked once the state change is done with, so that the request leaves
      // from the state the platform now holds.
      QTimer::singleShot(0, &window_, [this] {
        window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
      });
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void FixWindowSize(QWidget& window, QSize size) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    window.setMinimumSize(size);
    window.resize(size);
  } else {
    window.setFixedSize(size);
  }
  new MaximizeTurnDown(window);
}
