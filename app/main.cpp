// Program entry: the application, the main window, the message loop.

#include <QApplication>
#include <cstdio>

#include "appearance.h"
#include "display.h"
#include "frm1.h"

int main(int argc, char* argv[]) {
  if (!DisplayAvailable()) {
    std::fputs(
        "tochka: no display to open the window on (DISPLAY is not set); "
        "run it on a desktop, or headless as: xvfb-run -a build/app/tochka\n",
        stderr);
    return 2;
  }
  QApplication app(argc, argv);
  // Lets the desktop match the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tochka.Tochka"));
  ApplyFixedLook(app);
  TFrm1 Frm1;
  Frm1.show();
  return app.exec();
}
