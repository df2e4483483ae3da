// Program entry: the application, the main window, the message loop.

#include <QApplication>
#include <cstdio>

#include "display.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  if (!DisplayAvailable()) {
    std::fputs(
        "tochka: no display to open the window on (DISPLAY is not set); "
        "run it on a desktop, or headless as: xvfb-run -a build/app/tochka\n",
        stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const std::unique_ptr<TFrm1> Frm1 = StartProgram(app);
  Frm1->show();
  return app.exec();
}
