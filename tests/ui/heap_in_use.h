#pragma once

// Bytes of heap in use right now, as the allocator of this build counts them:
// AddressSanitizer's own allocator in the sanitizer build, glibc's otherwise.

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define TOCHKA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOCHKA_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TOCHKA_ADDRESS_SANITIZER
// Its own allocator replaces malloc, and mallinfo2 knows nothing of it; blocks
// waiting in its quarantine count as freed. Declared here: GCC installs no header for the
// allocator's interface.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
inline std::int64_t HeapInUse() {
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}
#else
#include <malloc.h>
// Large blocks are mapped apart from the heap proper and counted apart.
inline std::int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}
#endif
