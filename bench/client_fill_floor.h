#pragma once

// The floor that the drawing's figures are held to: filling a buffer of the client
// image's size once with std::fill, which the compiler turns into the machine's
// fastest stores. It is the cheapest thing that touches every pixel of the client
// image, and unlike a fill through the raster it does not move with how the
// raster's own code happens to be compiled. Each benchmark executable that needs it
// registers it under a name of its own, so that its figures are divided by a floor
// measured in the same process, interleaved with them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "plot/colors.h"
#include "plot/geometry.h"

// The buffer stays in the cache from one fill to the next, as the client image
// does between the drawing steps of one search.
inline void FillClientImage(benchmark::State& state) {
  std::vector<Rgb> pixels(std::size_t{kClientWidth} * std::size_t{kClientHeight}, clBtnFace);
  for (auto _ : state) {
    std::fill(pixels.begin(), pixels.end(), clWhite);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
