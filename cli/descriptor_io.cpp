/*
 * Repeats read and write calls that a signal interrupted, and carries on after a short write;
 * error messages go out through the same writing loop.
 */
#include "cli/descriptor_io.h"

#include <unistd.h>

#include <cerrno>
#include <string>

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // A pipe may take fewer bytes than offered; the next turn writes the rest.
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

ssize_t ReadSome(int fd, char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t got = read(fd, buffer, capacity);
    if (got >= 0 || errno != EINTR)
      return got;
  }
}

void ReportError(std::string_view sentence) {
  std::string line = "tochka: ";
  line += sentence;
  line += '\n';
  // Nothing is left to tell the user with when standard error fails too.
  (void)WriteAll(STDERR_FILENO, line);
}
