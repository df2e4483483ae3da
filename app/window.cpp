#include "app/window.h"

#include <QApplication>

#include "app/display.h"
#include "app/start_watchdog.h"
#include "ui/startup.h"

int RunWindow(int& argc, char** argv, const CommandLine& line) {
  NameDisplayOptions(line.platform, line.display);
  if (!line.platform_named && !DisplayNamed()) {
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
