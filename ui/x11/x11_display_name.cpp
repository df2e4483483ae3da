#include "ui/x11/x11_display_name.h"

#include <QGuiApplication>

// Last: Xlib's macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xlib.h>

const char* ApplicationX11DisplayName() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  return display != nullptr ? XDisplayString(display) : nullptr;
}
