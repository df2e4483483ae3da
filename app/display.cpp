#include "app/display.h"

#include "app/display_probe.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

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

// The options that named a platform or a display, each followed by ", ", as the
// lines name them; set before the platform starts and only read after.
QByteArray display_options;

QByteArray Describe(const char* name) {
  if (!qEnvironmentVariableIsSet(name))
    return QByteArray(name) + " не задана";
  return QByteArray(name) + "=\"" + qgetenv(name) + "\"";
}

QByteArray DisplayVariables() {
  return display_options + Describe("DISPLAY") + ", " + Describe("WAYLAND_DISPLAY") + ", " +
         Describe("QT_QPA_PLATFORM");
}

// The Debian package that holds a Qt platform plugin, or empty for a platform
// Debian does not ship.
QByteArray PackageOfPlatform(const QString& platform) {
  if (platform.startsWith(QStringLiteral("wayland")))
    return "qt6-wayland";
  if (platform == QStringLiteral("vnc"))
    return "qt6-qpa-plugins";
  for (const char* core :
       {"xcb", "offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vkkhrdisplay"}) {
    if (platform == QLatin1String(core))
      return "libqt6gui6";
  }
  return {};
}

// The platform that Qt reported it could not find a plugin for, from the
// messages held while it started; empty when it found every one it looked for.
QString PlatformNotFound() {
  static const QString kNotFound = QStringLiteral("Could not find the Qt platform plugin \"");
  const std::lock_guard lock(held_messages_mutex);
  if (held_messages == nullptr)
    return {};
  for (const HeldMessage& message : *held_messages) {
    const qsizetype start = message.text.indexOf(kNotFound);
    if (start < 0)
      continue;
    const qsizetype name_start = start + kNotFound.size();
    const qsizetype name_end = message.text.indexOf(u'"', name_start);
    if (name_end > name_start)
      return message.text.mid(name_start, name_end - name_start);
  }
  return {};
}

// Whether a Wayland platform plugin is installed where Qt looks for its
// plugins. A session that names only a Wayland display needs one; without it
// Qt falls back to X and reports that no X display answers.
bool WaylandPluginInstalled() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// The platform whose plugin is missing, or empty when the plugins are there and
// the display itself did not answer.
QString MissingPlatform() {
  QString missing = PlatformNotFound();
  if (missing.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !WaylandPluginInstalled())
    missing = QStringLiteral("wayland");
  return missing;
}

// The platforms Qt tries, in its order: the option, else the variable, else a
// Wayland display where one is named or the session is one, then X.
QList<QByteArray> PlatformsToTry(const QString& platform_option) {
  if (!platform_option.isEmpty())
    return platform_option.toUtf8().split(';');
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    return qgetenv("QT_QPA_PLATFORM").split(';');
  QList<QByteArray> platforms;
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
    platforms << "wayland";
  platforms << "xcb";
  return platforms;
}

// The Wayland socket libwayland connects to, or empty when there is none to
// ask (WAYLAND_SOCKET hands over a connection already made).
std::string WaylandSocketPath() {
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
    return {};
  QByteArray name = qgetenv("WAYLAND_DISPLAY");
  if (name.isEmpty())
    name = "wayland-0";
  if (name.startsWith('/'))
    return name.toStdString();
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.isEmpty())
    return {};
  return (runtime + '/' + name).toStdString();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  {
    const std::lock_guard lock(held_messages_mutex);
    if (held_messages != nullptr)
      held_messages->append({type, QByteArray(context.category), text});
  }
  if (type == QtFatalMsg) {
    ReportDisplayFailure();
    // No abort: the platform failed, not the program, so there is nothing to dump.
    std::_Exit(kNoDisplayExitStatus);
  }
}

}  // namespace

void NameDisplayOptions(const QString& platform, const QString& display) {
  display_options.clear();
  if (!platform.isEmpty())
    display_options += "-platform \"" + platform.toUtf8() + "\", ";
  if (!display.isEmpty())
    display_options += "-display \"" + display.toUtf8() + "\", ";
}

bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ReportNoDisplay() {
  const QByteArray line =
      "tochka: не задан дисплей, на котором открыть окно (" + DisplayVariables() +
      "); запустите программу из сеанса рабочего стола или без экрана: xvfb-run -a tochka"
      " (командам tochka check и tochka draw дисплей не нужен)\n";
  std::fputs(line.constData(), stderr);
}

void ReportDisplayFailure() {
  QByteArray line;
  const QString missing = MissingPlatform();
  if (!missing.isEmpty()) {
    line = "tochka: не установлен модуль платформы Qt \"" + missing.toUtf8() + "\" (" +
           DisplayVariables() + ")";
    const QByteArray package = PackageOfPlatform(missing);
    if (!package.isEmpty())
      line += "; установите пакет Debian " + package;
  } else {
    ReportDisplayNotAnswering();
    return;
  }
  line += '\n';
  std::fputs(line.constData(), stderr);
}

void ReportDisplayNotAnswering() {
  const QByteArray line =
      "tochka: дисплей не отвечает (" + DisplayVariables() +
      "); проверьте, что его сервер запущен и что этому пользователю можно к нему подключиться\n";
  std::fputs(line.constData(), stderr);
}

bool DisplayAnswersInTime(const QString& platform_option, const QString& display_option) {
  const auto deadline = std::chrono::steady_clock::now() + kDisplayCheckBound;
  for (const QByteArray& platform : PlatformsToTry(platform_option)) {
    const QByteArray base = platform.split(':').constFirst();
    DisplayAnswer answer = DisplayAnswer::kUnreachable;
    if (base == "xcb") {
      const QByteArray display =
          display_option.isEmpty() ? qgetenv("DISPLAY") : display_option.toUtf8();
      if (!display.isEmpty())
        answer = ProbeXDisplay(display.toStdString(), deadline);
    } else if (base.startsWith("wayland")) {
      const std::string path = WaylandSocketPath();
      if (!path.empty() && WaylandPluginInstalled())
        answer = ProbeWaylandDisplay(path, deadline);
    } else {
      // A platform without a display of its own (offscreen, for one).
      return true;
    }
    switch (answer) {
      case DisplayAnswer::kAnswered:
        return true;
      case DisplayAnswer::kUnreachable:
        // Qt fails at once here and tries the next platform, or says why.
        continue;
      case DisplayAnswer::kSilent:
      case DisplayAnswer::kClosed:
      case DisplayAnswer::kGarbage:
        ReportDisplayNotAnswering();
        return false;
    }
  }
  return true;
}

PlatformStartGuard::PlatformStartGuard() {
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
