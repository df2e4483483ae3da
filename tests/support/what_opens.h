#pragma once

// Catching the menu or dialog an action opens, whether the action waits for it
// to close (QMenu::exec, QDialog::exec) or returns at once (QMenu::popup).

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `run`; the first dialog or menu that opens meanwhile, or is open when
// `run` returns, is handed to `handle`, which must close it. Gives whether one
// opened.
inline bool HandleWhatOpens(const std::function<void()>& run,
                            const std::function<void(QWidget*)>& handle) {
  bool opened = false;
  const auto look = [&] {
    QWidget* shown = QApplication::activePopupWidget();
    if (!shown)
      shown = QApplication::activeModalWidget();
    if (!shown || opened)
      return;
    opened = true;
    handle(shown);
  };
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    look();
    if (opened)
      poll.stop();
  });
  poll.start();
  run();
  poll.stop();
  look();
  return opened;
}
