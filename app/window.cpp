/*
 * Tests the display before constructing QApplication, whose constructor cannot return a failure.
 */
#include "app/window.h"

#include <QApplication>

#include "app/display.h"
#include "ui/startup.h"

int RunWindow(int& argc, char** argv, const CommandLine& line) {
  NameDisplayOptions(line.platform, line.display);
  if (!line.platform_named && !DisplayNamed()) {
    ReportNoDisplay();
    return kNoDisplayExitStatus;
  }
  if (!DisplayAnswersInTime(line.platform, line.display))
    return kNoDisplayExitStatus;
  PlatformStartGuard platform_start;
  QApplication app(argc, argv);
  platform_start.Release();
  // Declared after app, so the window is destroyed first; widgets must not outlive the
  // QApplication.
  const std::unique_ptr<TFrm1> Frm1 = StartProgram(app);
  Frm1->show();
  return app.exec();
}
