#include "app/start_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <QtGlobal>
#include <cmath>

#include "app/display.h"

namespace {

// The scale factors the window can be shown at. Below the lowest its letters are
// too few pixels high to read; above the highest the window is larger than any
// screen.
constexpr double kLowestScaleFactor = 0.5;
constexpr double kHighestScaleFactor = 8;

// The platforms named, each without its options (the part after ':') and in
// lower case, as Qt matches them: the -platform option, else QT_QPA_PLATFORM, a
// list separated by ';' that Qt tries in order.
QStringList NamedPlatforms(const QString& platform_option) {
  const QString named =
      platform_option.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform_option;
  QStringList platforms;
  for (const QString& entry : named.split(u';', Qt::SkipEmptyParts))
    platforms << entry.section(u':', 0, 0).toLower();
  return platforms;
}

// Whether the platform shows windows: on an X or Wayland desktop, to a VNC
// viewer, or, for tests, nowhere, with everything else as on a display. The
// others (linuxfb, eglfs, vkkhrdisplay, ...) take the whole screen of a machine
// without a desktop, or none at all.
bool ShowsWindows(const QString& platform) {
  return platform == u"xcb" || platform.startsWith(u"wayland") || platform == u"vnc" ||
         platform == u"offscreen" || platform == u"minimal";
}

bool AnyDisplayNamed(bool platform_named, const QStringList& platforms) {
  return platform_named || !platforms.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Gives false, after saying so, for a factor that Qt takes (one that reads as a
// number) and that leaves no window to show. Anything else Qt ignores itself.
bool ScaleFactorUsable() {
  const QByteArray text = qgetenv("QT_SCALE_FACTOR");
  bool is_number = false;
  const double factor = text.toDouble(&is_number);
  if (!is_number)
    return true;
  // Written so that a NaN, which no comparison holds for, is refused.
  if (std::isfinite(factor) && factor >= kLowestScaleFactor && factor <= kHighestScaleFactor)
    return true;
  ReportScaleFactorRefused(text, kLowestScaleFactor, kHighestScaleFactor);
  return false;
}

}  // namespace

bool PlatformPluginInstalled(const QString& platform) {
  QStringList folders;
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  for (const QString& path : QCoreApplication::libraryPaths())
    folders << path + QStringLiteral("/platforms");
  // Most of Qt's own plugins are named for their platform, which settles it
  // without reading the metadata of every plugin, as Qt reads it again anyway.
  for (const QString& folder : folders) {
    if (QFileInfo::exists(folder + QStringLiteral("/libq") + platform.toLower() +
                          QStringLiteral(".so")))
      return true;
  }
  for (const QString& folder : folders) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      const QJsonArray keys = QPluginLoader(file.filePath())
                                  .metaData()
                                  .value(QStringLiteral("MetaData"))
                                  .toObject()
                                  .value(QStringLiteral("Keys"))
                                  .toArray();
      for (const QJsonValue& key : keys) {
        if (key.toString().compare(platform, Qt::CaseInsensitive) == 0)
          return true;
      }
    }
  }
  return false;
}

bool WindowCanStart(bool platform_named, const QString& platform_option) {
  const QStringList platforms = NamedPlatforms(platform_option);
  if (!AnyDisplayNamed(platform_named, platforms)) {
    ReportNoDisplay();
    return false;
  }
  bool any_installed = false;
  for (const QString& platform : platforms) {
    if (!PlatformPluginInstalled(platform))
      continue;
    any_installed = true;
    if (!ShowsWindows(platform)) {
      ReportPlatformWithoutWindow(platform);
      return false;
    }
  }
  if (!platforms.isEmpty() && !any_installed) {
    ReportPlatformMissing(platforms.constFirst());
    return false;
  }
  return ScaleFactorUsable();
}
