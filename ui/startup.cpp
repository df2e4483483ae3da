#include "ui/startup.h"

#include <QApplication>

#include "ui/appearance.h"
#include "ui/desktop_id.h"
#include "ui/first_paint_exit.h"

std::unique_ptr<TFrm1> StartProgram(QApplication& app) {
  // Lets the desktop match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  ApplyFixedLook(app);
  auto window = std::make_unique<TFrm1>();
  ExitAfterFirstPaintIfAsked(*window);
  return window;
}
