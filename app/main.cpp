// Program entry: the application, the main window, the message loop.

#include <QApplication>

#include "display.h"
#include "start_watchdog.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
  if (!DisplayNamed()) {
    ReportNoDisplay();
    return kNoDisplayExitStatus;
  }
  PlatformStartGuard platform_start;
  StartWatchdog watchdog;
  QApplication app(argc, argv);
  watchdog.Release();
  platform_start.Release();
  const std::unique_ptr<TFrm1> Frm1 = StartProgram(app);
  Frm1->show();
  return app.exec();
}
