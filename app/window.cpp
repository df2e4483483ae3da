/*
 * Starts the main or the practice window through one shared sequence: options recorded, checks
 * passed, platform start guarded, application created, guard released. Only then does the caller's
 * lambda build its window, so that a QApplication exists throughout the window's life, and the
 * event loop's result becomes the exit status.
 */
#include "app/window.h"

#include <QApplication>
#include <QDate>
#include <functional>
#include <optional>
#include <utility>

#include "app/display.h"
#include "app/platform_start_guard.h"
#include "app/start_checks.h"
#include "ui/startup.h"

namespace {

// Starts the application once the checks before it pass, then has `run` make
// and show its window and run the message loop.
int RunApplication(int& argc, char** argv, const CommandLine& line,
                   const std::function<int(QApplication&)>& run) {
  RecordDisplayOptions(line.platform, line.display);
  if (!WindowCanStart(line.platform_named, line.platform))
    return kNoDisplayExitStatus;
  // An empty option value names no platform here, so the environment variable then decides.
  PlatformStartGuard platform_start(!line.platform.isEmpty() ||
                                    !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // Released before the message loop, or a later fatal message would be reported as a display
  // failure.
  platform_start.Release();
  return run(app);
}

}  // namespace

int RunWindow(int& argc, char** argv, const CommandLine& line) {
  return RunApplication(argc, argv, line, [](QApplication& app) {
    const std::unique_ptr<TFrm1> Frm1 = StartProgram(app);
    Frm1->show();
    return app.exec();
  });
}

int RunPractice(int& argc, char** argv, const CommandLine& line,
                std::vector<PracticeQuestion> questions) {
  // The captured references stay valid, and `questions` can be moved from, because RunApplication
  // calls this at most once, before returning.
  return RunApplication(argc, argv, line, [&](QApplication& app) {
    const PracticeRequest& request = line.practice;
    std::optional<QString> name;
    if (request.name)
      name = QString::fromLocal8Bit(*request.name);
    // The documents folder is known only once the application exists.
    const QString results = request.results.empty() ? DefaultResultsFile(QDate::currentDate())
                                                    : QString::fromLocal8Bit(request.results);
    const std::unique_ptr<PracticeWindow> window =
        StartPractice(app, std::move(questions), name, PracticeResults(results));
    window->show();
    return app.exec();
  });
}
