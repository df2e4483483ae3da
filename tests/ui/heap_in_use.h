#pragma once

// Bytes of heap in use right now, as the allocator of this build counts them:
// AddressSanitizer's own allocator in the sanitizer build, glibc's otherwise.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// Declared here: GCC installs no header for the allocator's interface.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
inline long long HeapInUse() {
  return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
}
#else
#include <malloc.h>
// Large blocks are mapped apart from the heap proper and counted apart.
inline long long HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}
#endif
