#include "app/start_watchdog.h"

#include <cstdlib>

#include "app/display.h"

StartWatchdog::StartWatchdog()
    : thread_([this] {
        std::unique_lock lock(mutex_);
        if (released_signal_.wait_for(lock, kStartBound, [this] { return released_; }))
          return;
        ReportDisplayNotAnswering();
        // The main thread is stuck inside the platform, so nothing can be
        // unwound; the display never opened, so nothing is lost either.
        std::_Exit(kNoDisplayExitStatus);
      }) {}

void StartWatchdog::Release() {
  {
    const std::lock_guard lock(mutex_);
    if (released_)
      return;
    released_ = true;
  }
  released_signal_.notify_one();
  thread_.join();
}
