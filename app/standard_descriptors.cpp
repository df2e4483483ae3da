#include "app/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

void OpenClosedStandardDescriptors() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
      continue;
    // open() takes the lowest free descriptor, which is this one: the lower
    // ones are open by now. Without /dev/null nothing better can be done.
    const int opened = open("/dev/null", O_RDWR);
    if (opened != descriptor && opened >= 0)
      close(opened);
  }
}
