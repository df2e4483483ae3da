#include "app/platform_start_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdlib>
#include <mutex>

#include "app/display.h"
#include "app/start_checks.h"

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// The messages held back while the platform starts; null when none are held.
// Qt may log from threads of its own while the platform starts, so every use
// holds held_messages_mutex.
QList<HeldMessage>* held_messages = nullptr;
std::mutex held_messages_mutex;

// Whether a platform was named; set before the platform starts and only read
// after.
bool platform_named_at_start = false;

// Says why the platform could not start. The platforms named were checked
// before the start (app/start_checks.h); a session that names only a Wayland
// display, without the Wayland plugin, makes Qt fall back to X, which then has
// no display: the missing plugin is what the user can mend.
void ReportPlatformFailure() {
  if (!platform_named_at_start && qEnvironmentVariableIsEmpty("DISPLAY") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !PlatformPluginInstalled(QStringLiteral("wayland"))) {
    ReportPlatformMissing(QStringLiteral("wayland"));
    return;
  }
  ReportDisplayNotAnswering();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  {
    const std::lock_guard lock(held_messages_mutex);
    if (held_messages != nullptr)
      held_messages->append({type, QByteArray(context.category), text});
  }
  if (type == QtFatalMsg) {
    ReportPlatformFailure();
    // No abort: the display failed, not the program, so there is nothing to dump.
    std::_Exit(kNoDisplayExitStatus);
  }
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(bool platform_named) {
  platform_named_at_start = platform_named;
  {
    const std::lock_guard lock(held_messages_mutex);
    held_messages = new QList<HeldMessage>;
  }
  previous_ = qInstallMessageHandler(HoldMessage);
}

void PlatformStartGuard::Release() {
  if (released_)
    return;
  released_ = true;
  qInstallMessageHandler(previous_);
  QList<HeldMessage>* messages = nullptr;
  {
    const std::lock_guard lock(held_messages_mutex);
    messages = held_messages;
    held_messages = nullptr;
  }
  for (const HeldMessage& message : *messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  delete messages;
}
