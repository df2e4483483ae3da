// Program entry: the application, the main window, the message loop.

#include <QApplication>

#include "appearance.h"
#include "display.h"
#include "frm1.h"

int main(int argc, char* argv[]) {
  if (!DisplayNamed()) {
    ReportNoDisplay();
    return kNoDisplayExitStatus;
  }
  PlatformStartGuard platform_start;
  QApplication app(argc, argv);
  platform_start.Release();
  // Lets the desktop match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tochka.Tochka"));
  ApplyFixedLook(app);
  TFrm1 Frm1;
  Frm1.show();
  return app.exec();
}
