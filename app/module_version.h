#pragma once

// The version a module of the window carries, so that the program loads only the
// module built with it: a module of another build may export the same functions
// and break on what it is handed. The version lies in a section of its own,
// which the program reads from the file before loading it, so that nothing of
// a module of another version ever runs.

#include <optional>
#include <string>

// The section that holds the version, as a NUL-terminated string.
#define TOCHKA_MODULE_VERSION_SECTION "tochka_version"

// Marks the constant that holds a module's version.
#define TOCHKA_MODULE_VERSION_ATTRIBUTES \
  __attribute__((section(TOCHKA_MODULE_VERSION_SECTION), used))

// The version written in the module file open at `descriptor` (a 64-bit ELF
// shared object), without loading it; nothing when the file holds none or is
// no such object.
std::optional<std::string> ReadModuleVersion(int descriptor);
