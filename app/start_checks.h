#pragma once

// What can be known before the application is created about whether its window
// can be shown: Qt would abort, or run on with no window at all, in each case
// that these checks find. A display that is named and does not answer shows only
// once Qt tries it (app/platform_start_guard.h).

#include <QString>

// Whether the window may be tried: a display or a platform is named (the
// -platform option, `platform_named`, or QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY), the platforms named have a plugin installed, each of them
// shows windows on a desktop, and the scale factor leaves a window to show.
// Where one fails, prints the line that says which (app/display.h) and gives
// false. `platform_option` is the -platform option's value, empty when not given.
bool WindowCanStart(bool platform_named, const QString& platform_option);

// Whether a Qt platform plugin with the key `platform` lies where Qt looks for
// them. Its metadata is read without loading it.
bool PlatformPluginInstalled(const QString& platform);
