#pragma once

// Finding a display to open the window on, and saying in one line why there is
// none: a display that is named but cannot be reached, or a platform whose Qt
// plugin is not installed, makes Qt abort the program with a core dump and a
// page of advice. The program ends instead with exit status 2 and one line on
// stderr that tells the cases apart: no display named at all, a display named
// that does not answer, and a display whose Qt platform plugin is missing, with
// the Debian package that brings it.

#include <QString>
#include <QtGlobal>
#include <chrono>

// The exit status when no window can be opened.
inline constexpr int kNoDisplayExitStatus = 2;

// Whether Qt may find somewhere to show the window: an X or Wayland display, or a
// platform chosen explicitly (the offscreen one in tests, for instance). Whether
// the display can really be opened shows only once Qt tries.
bool DisplayNamed();

// The platform and display named by Qt's options on the command line (-platform,
// -display), empty when not given: the lines below name them before the display
// variables, as they decide over those. Call it before the platform starts.
void NameDisplayOptions(const QString& platform, const QString& display);

// How long the display has to answer the check below: well under the five
// seconds a user waits before taking a start for a hang, and far above what a
// live display takes (a few milliseconds).
inline constexpr std::chrono::milliseconds kDisplayCheckBound{4000};

// Asks the display that the platform is about to open, as the options
// (-platform, -display) and the display variables name it, for one round trip
// (app/display_probe.h), within kDisplayCheckBound. When a display accepts the
// connection but does not answer in time, closes it, or answers what is no
// answer, prints the not-answering line and gives false. True when it answered,
// and when there is nothing to ask here: a platform without a display, or a
// display that cannot be reached at all, which the platform reports at once.
// Once the display has answered, the platform starts with no bound in time, so
// a slow machine, or a start stopped and continued, still opens its window.
bool DisplayAnswersInTime(const QString& platform_option, const QString& display_option);

// Prints the one line that says no display is named, naming the display
// variables as they are set.
void ReportNoDisplay();

// Prints the one line that says why the named display could not be opened:
// the platform plugin it needs is not installed, or the display does not answer.
void ReportDisplayFailure();

// The line for a display that is named and may exist but does not answer.
void ReportDisplayNotAnswering();

// While it lives, Qt's messages are held back, and a fatal one (the platform could
// not be opened) ends the program with ReportDisplayFailure and
// kNoDisplayExitStatus. Create it before the application object; Release() once
// that exists hands the held messages on as they came.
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
