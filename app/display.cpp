/*
 * Builds the one-line Russian messages that explain on stderr why no window opens. The reports
 * about a display or platform take their parenthesised part from DisplayVariables, which puts the
 * options saved by RecordDisplayOptions before the current values of three environment variables.
 * PrintLine then adds the program prefix and the newline. RecordDisplayOptions must run before
 * such a report, or the options are missing from it. Nothing here ends the program.
 */
#include "app/display.h"

#include <QtGlobal>
#include <cstdio>

namespace {

// The options that named a platform or a display, each followed by ", ", as the
// lines name them; set before the platform starts and only read after.
QByteArray display_options;

QByteArray Describe(const char* name) {
  // A variable set to an empty string counts as set and prints as DISPLAY="", which keeps it
  // distinct from an unset one.
  if (!qEnvironmentVariableIsSet(name))
    return QByteArray(name) + " не задана";
  return QByteArray(name) + "=\"" + qgetenv(name) + "\"";
}

QByteArray DisplayVariables() {
  // The saved options end in ", ", so they join on directly, and an empty list leaves no stray
  // comma: -platform "xcb", DISPLAY=":0", and so on.
  return display_options + Describe("DISPLAY") + ", " + Describe("WAYLAND_DISPLAY") + ", " +
         Describe("QT_QPA_PLATFORM");
}

// The Debian package that holds a Qt platform plugin, or empty for a platform
// Debian does not ship.
QByteArray PackageOfPlatform(const QString& platform) {
  // Matched by prefix, so "wayland-egl" counts too; the names below must match exactly.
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

void PrintLine(const QByteArray& line) {
  std::fputs(("tochka: " + line + '\n').constData(), stderr);
}

}  // namespace

void RecordDisplayOptions(const QString& platform, const QString& display) {
  // Without this, a second call would append to the first call's options.
  display_options.clear();
  if (!platform.isEmpty())
    display_options += "-platform \"" + platform.toUtf8() + "\", ";
  if (!display.isEmpty())
    display_options += "-display \"" + display.toUtf8() + "\", ";
}

void ReportNoDisplay() {
  PrintLine("не задан дисплей, на котором открыть окно (" + DisplayVariables() +
            "); запустите программу из сеанса рабочего стола или без экрана: xvfb-run -a tochka"
            " (командам tochka check и tochka draw дисплей не нужен)");
}

void ReportPlatformMissing(const QString& platform) {
  QByteArray line = "не установлен модуль платформы Qt \"" + platform.toUtf8() + "\" (" +
                    DisplayVariables() + ")";
  const QByteArray package = PackageOfPlatform(platform);
  if (!package.isEmpty())
    line += "; установите пакет Debian " + package;
  PrintLine(line);
}

void ReportPlatformWithoutWindow(const QString& platform) {
  PrintLine("на платформе Qt \"" + platform.toUtf8() + "\" окно программы не показать (" +
            DisplayVariables() +
            "); запустите программу в сеансе рабочего стола X11 или Wayland или без экрана:"
            " xvfb-run -a tochka");
}

void ReportDisplayNotAnswering() {
  PrintLine("дисплей не отвечает (" + DisplayVariables() +
            "); проверьте, что его сервер запущен и что этому пользователю можно к нему "
            "подключиться");
}

void ReportScaleFactorRefused(const QByteArray& factor, double lowest, double highest) {
  // The default number format drops trailing zeros: 4.0 prints as "4", 0.5 as "0.5".
  PrintLine("в масштабе QT_SCALE_FACTOR=\"" + factor + "\" окно программы не показать; задайте " +
            "число от " + QByteArray::number(lowest) + " до " + QByteArray::number(highest) +
            " или уберите эту переменную");
}
