#pragma once

// Asking the kernel for the pages of fresh memory before it is written. Accepts
// any address and length; returns nothing, and where the kernel cannot do it the
// memory simply faults in page by page on its first write, as it would anyway.

#include <cstddef>

// Maps in, ready for writing, the whole pages within [start, start + bytes).
// The first write to each page of fresh memory costs a page fault; asking for
// all the pages of an image at once costs much less. The client image is the
// largest thing the window makes before its first frame.
void PrefaultForWriting(const void* start, std::size_t bytes);
