// A module of the window that must never be loaded: one lying where a path
// relative to the current folder would find it, and one of another version.
// Whatever of it runs, from its initialiser on, leaves a mark in the file that
// TOCHKA_FAKE_MODULE_MARK names.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "app/module_version.h"

namespace {

void LeaveMark() {
  const char* mark = std::getenv("TOCHKA_FAKE_MODULE_MARK");
  if (mark == nullptr)
    return;
  // The file's being there is the mark.
  const int file = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (file >= 0)
    close(file);
}

__attribute__((constructor)) void MarkOnLoad() {
  LeaveMark();
}

}  // namespace

extern "C" {

TOCHKA_MODULE_VERSION_ATTRIBUTES const char kTochkaModuleVersion[] = FAKE_MODULE_VERSION;

__attribute__((visibility("default"))) int TochkaRunWindow(int*, char**, const void*) {
  LeaveMark();
  return 0;
}

__attribute__((visibility("default"))) int TochkaRunDraw(const void*) {
  LeaveMark();
  return 0;
}
}
