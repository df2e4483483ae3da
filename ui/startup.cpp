#include "ui/startup.h"

#include <QApplication>

#include "ui/appearance.h"
#include "ui/context_menu_key.h"
#include "ui/desktop_id.h"
#include "ui/first_paint_exit.h"

std::unique_ptr<TFrm1> StartProgram(QApplication& app) {
  // Lets the desktop match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  ApplyFixedLook(app);
  OpenContextMenusOnShiftF10(app);
  auto window = std::make_unique<TFrm1>();
  ExitAfterFirstPaintIfAsked(*window);
  return window;
}
