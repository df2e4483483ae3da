#include "raster/row_paint.h"

#include <cstdint>

// This is most of the search plot's time: blocks of a fixed length let the
// compiler compare and blend several pixels at once, and the loader picks the
// version for the processor: sixteen pixels at a time with AVX-512, two steps of
// eight with AVX2. A run of at least one block is painted first in its last
// block, flush with its end, and then block by block from its start, the last of
// which may overlap it: painting a pixel twice leaves it as painting it once did.
// In that order the overlapping block reads pixels stored long before, not ones
// still on their way to the cache, which would stall the processor.
//
// The versions live in a function of this file alone: clang 14 emits a function
// with target_clones only under the names of its versions, so a caller in
// another file, which knows the plain name from the header, would find nothing.
namespace {

__attribute__((target_clones("avx512f", "avx2", "default"))) void PaintBlocks(std::uint32_t* pixels,
                                                                              std::int64_t count,
                                                                              std::uint32_t border,
                                                                              std::uint32_t brush) {
  constexpr std::int64_t kBlock = 16;
  const auto paint_block = [&](std::uint32_t* block) {
    for (std::int64_t i = 0; i < kBlock; ++i) {
      block[i] = block[i] == border ? border : brush;
    }
  };
  if (count < kBlock) {
    for (std::int64_t x = 0; x < count; ++x) {
      pixels[x] = pixels[x] == border ? border : brush;
    }
    return;
  }
  paint_block(pixels + count - kBlock);
  for (std::int64_t x = 0; x + kBlock <= count; x += kBlock) {
    paint_block(pixels + x);
  }
}

}  // namespace

void PaintPixelsBetweenBorders(std::uint32_t* pixels, std::int64_t count, std::uint32_t border,
                               std::uint32_t brush) {
  PaintBlocks(pixels, count, border, brush);
}
