#include "ui/startup.h"

#include <QApplication>

#include "ui/appearance.h"
#include "ui/context_menu_key.h"
#include "ui/desktop_id.h"

std::unique_ptr<TFrm1> StartProgram(QApplication& app) {
  // Lets the desktop match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  ApplyFixedLook(app);
  OpenContextMenusOnShiftF10(app);
  return std::make_unique<TFrm1>();
}
