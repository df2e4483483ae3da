#include "cli/draw/offscreen_application.h"

#include <QHashFunctions>
#include <QString>

namespace {

// Qt's notes on the headless start (no runtime folder, for instance) say nothing
// about the picture; standard error carries only what went wrong with it.
QtMessageHandler qt_messages = nullptr;

void DropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qt_messages != nullptr)
    qt_messages(type, context, text);
}

// The application keeps a reference to its arguments for its whole life.
char program[] = "tochka";
char platform_option[] = "-platform";
char offscreen[] = "offscreen";
char* arguments[] = {program, platform_option, offscreen, nullptr};
int argument_count = 3;

}  // namespace

std::unique_ptr<QGuiApplication> StartOffscreenApplication() {
  // Qt's PDF writer lists the fonts in the order of a hash table, which differs
  // from run to run unless its seed is fixed; with it fixed, the same drawing is
  // the same bytes.
  QHashSeed::setDeterministicGlobalSeed();
  qt_messages = qInstallMessageHandler(DropQtNotes);
  return std::make_unique<QGuiApplication>(argument_count, arguments);
}
