#pragma once

// A display whose socket accepts a connection but never answers (a hung X
// server or compositor) would keep Qt's platform waiting for its greeting
// forever, with no word to the user. While the watchdog lives, the platform has
// kStartBound to open the display; past that the program says in the usual one
// line that no window can be opened, and ends with kNoDisplayExitStatus.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Well under the five seconds a user waits before taking a start for a hang,
// and far above what opening a live display takes (a few milliseconds).
inline constexpr std::chrono::milliseconds kStartBound{4000};

class StartWatchdog {
 public:
  StartWatchdog();
  ~StartWatchdog() { Release(); }
  StartWatchdog(const StartWatchdog&) = delete;
  StartWatchdog& operator=(const StartWatchdog&) = delete;

  // The display is open: the watchdog ends.
  void Release();

 private:
  std::mutex mutex_;
  std::condition_variable released_signal_;
  bool released_ = false;
  std::thread thread_;
};
