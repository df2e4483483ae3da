#include "app/window.h"

#include <QApplication>

#include "app/display.h"
#include "app/platform_start_guard.h"
#include "app/start_checks.h"
#include "ui/startup.h"

int RunWindow(int& argc, char** argv, const CommandLine& line) {
  RecordDisplayOptions(line.platform, line.display);
  if (!WindowCanStart(line.platform_named, line.platform))
    return kNoDisplayExitStatus;
  PlatformStartGuard platform_start(!line.platform.isEmpty() ||
                                    !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  platform_start.Release();
  const std::unique_ptr<TFrm1> Frm1 = StartProgram(app);
  Frm1->show();
  return app.exec();
}
