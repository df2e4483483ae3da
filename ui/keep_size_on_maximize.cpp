#include "ui/keep_size_on_maximize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class SizeKeeper : public QObject {
 public:
  SizeKeeper(QWidget& window, QSize size)
      : QObject(&window),
        window_(window),
        size_(size),
        on_wayland_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    window_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_)
      return false;
    switch (event->type()) {
      case QEvent::Show:
        WatchRequests();
        break;
      case QEvent::WindowStateChange:
        if (window_.windowState() & Qt::WindowMaximized) {
          // Asked once the state change is done with, so that the request
          // leaves from the state the platform now holds.
          QTimer::singleShot(0, &window_, [this] {
            window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
          });
        }
        break;
      case QEvent::Resize:
        // The compositor has given the window its own size back.
        if (static_cast<QResizeEvent*>(event)->size() == size_ && window_.maximumSize() != size_ &&
            !(window_.windowState() & Qt::WindowMaximized))
          window_.setMaximumSize(size_);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The title bar sets the native window's state before the compositor answers;
  // the limit is lifted right then, so that the window already takes the size
  // the compositor configures with its answer.
  void WatchRequests() {
    QWindow* handle = window_.windowHandle();
    if (!on_wayland_ || handle == nullptr || watched_ == handle)
      return;
    watched_ = handle;
    connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (state == Qt::WindowMaximized)
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    });
  }

  QWidget& window_;
  const QSize size_;
  const bool on_wayland_;
  QWindow* watched_ = nullptr;
};

}  // namespace

void KeepSizeOnMaximize(QWidget& window, QSize size) {
  new SizeKeeper(window, size);
}
