// A stand-in for the file systems a save has to cope with, for the tests: it
// takes the place of the C library's open() and fsync() in the process, by
// being linked into a test or preloaded into the program.
//
// TOCHKA_NO_UNNAMED_TEMPORARIES=1 makes it refuse unnamed temporary files
// (O_TMPFILE) as vfat, many FUSE mounts and NFS do, with EOPNOTSUPP.
// TOCHKA_SIGNAL_AT_FSYNC=N makes it raise signal N at fsync(), as a signal
// arriving once a temporary file holds all its data, before it takes the
// target's name. Everything else goes to the kernel unchanged.

// The hardened headers define open() inline themselves, in the way of this one.
#undef _FORTIFY_SOURCE

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

int OpenAt(int folder, const char* path, int flags, mode_t mode) {
  if ((flags & O_TMPFILE) == O_TMPFILE && Set("TOCHKA_NO_UNNAMED_TEMPORARIES")) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return static_cast<int>(syscall(SYS_openat, folder, path, flags, mode));
}

// O_CREAT and O_TMPFILE are the flags that take a mode.
mode_t ModeOf(int flags, va_list arguments) {
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
    return static_cast<mode_t>(va_arg(arguments, int));
  return 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenAt(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenAt(folder, path, flags, mode);
}

// The 64-bit names are the same calls on this system.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

int fsync(int descriptor) {
  if (const char* signal_number = std::getenv("TOCHKA_SIGNAL_AT_FSYNC"))
    raise(std::atoi(signal_number));
  return static_cast<int>(syscall(SYS_fsync, descriptor));
}

}  // extern "C"
