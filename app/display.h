#pragma once

// Finding a display to open the window on, and saying so in one line when there
// is none: a display that is named but cannot be reached makes Qt's platform
// plugin fail, and Qt then aborts the program with a core dump and a page of
// advice. The program ends instead with exit status 2 and one line on stderr.

#include <QtGlobal>

// The exit status when no window can be opened.
inline constexpr int kNoDisplayExitStatus = 2;

// Whether Qt may find somewhere to show the window: an X or Wayland display, or a
// platform chosen explicitly (the offscreen one in tests, for instance). Whether
// the display can really be opened shows only once Qt tries.
bool DisplayNamed();

// Prints the one line that says no window can be opened, naming the display
// variables as they are set.
void ReportNoDisplay();

// While it lives, Qt's messages are held back, and a fatal one (the platform could
// not be opened) ends the program with ReportNoDisplay and kNoDisplayExitStatus.
// Create it before the application object; Release() once that exists hands the
// held messages on as they came.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard() { Release(); }
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

  void Release();

 private:
  QtMessageHandler previous_;
  bool released_ = false;
};
