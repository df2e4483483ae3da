#include "app/display.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// The messages held back while the platform starts; null when none are held.
QList<HeldMessage>* held_messages = nullptr;

QByteArray Describe(const char* name) {
  if (!qEnvironmentVariableIsSet(name))
    return QByteArray(name) + " unset";
  return QByteArray(name) + "=\"" + qgetenv(name) + "\"";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    ReportNoDisplay();
    // No abort: the platform failed, not the program, so there is nothing to dump.
    std::_Exit(kNoDisplayExitStatus);
  }
  if (held_messages != nullptr)
    held_messages->append({type, QByteArray(context.category), text});
}

}  // namespace

bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ReportNoDisplay() {
  const QByteArray line = "tochka: no display to open the window on (" + Describe("DISPLAY") +
                          ", " + Describe("WAYLAND_DISPLAY") + ", " + Describe("QT_QPA_PLATFORM") +
                          "); run it on a desktop, or headless as: xvfb-run -a tochka"
                          " (tochka check and tochka draw need no display)\n";
  std::fputs(line.constData(), stderr);
}

PlatformStartGuard::PlatformStartGuard() {
  held_messages = new QList<HeldMessage>;
  previous_ = qInstallMessageHandler(HoldMessage);
}

void PlatformStartGuard::Release() {
  if (released_)
    return;
  released_ = true;
  qInstallMessageHandler(previous_);
  QList<HeldMessage>* messages = held_messages;
  held_messages = nullptr;
  for (const HeldMessage& message : *messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  delete messages;
}
