#include "app/window.h"

#include <QApplication>

#include "display.h"
#include "ui/startup.h"

int RunWindow(int& argc, char** argv, bool platform_named) {
  if (!platform_named && !DisplayNamed()) {
    ReportNoDisplay();
    return kNoDisplayExitStatus;
  }
  PlatformStartGuard platform_start;
  QApplication app(argc, argv);
  platform_start.Release();
  const std::unique_ptr<TFrm1> Frm1 = StartProgram(app);
  Frm1->show();
  return app.exec();
}
