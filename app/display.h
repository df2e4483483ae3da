#pragma once

#include <QtGlobal>

// Whether Qt will find somewhere to show the window: an X or Wayland display, or
// a platform chosen explicitly (the offscreen one in tests, for instance).
inline bool DisplayAvailable() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
