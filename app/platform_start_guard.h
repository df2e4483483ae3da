#pragma once

// While Qt's platform starts, its messages are held back: where the display
// named cannot be opened, Qt warns in English and then aborts with a core dump
// and a page of advice. The guard turns that fatal message into the one line of
// app/display.h and exit status 2, and hands every other message on once the
// platform is up.

#include <QtGlobal>

// Holds Qt's messages while it lives, from every thread. Create it just before
// the application object; Release() once that exists hands the held messages on
// as they came. `platform_named` tells whether the -platform option or
// QT_QPA_PLATFORM chose the platform, which decides what a failure is put down to.
class PlatformStartGuard {
 public:
  explicit PlatformStartGuard(bool platform_named);
  ~PlatformStartGuard() { Release(); }
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

  void Release();

 private:
  QtMessageHandler previous_;
  bool released_ = false;
};
