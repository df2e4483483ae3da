#include "raster/border_fill.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

void BorderFill(std::uint32_t* pixels, int width, int height, std::int64_t x, std::int64_t y,
                std::uint32_t border, std::uint32_t brush) {
  const auto index = [width](std::int64_t px, std::int64_t py) {
    return static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(px);
  };
  if (x < 0 || y < 0 || x >= width || y >= height || pixels[index(x, y)] == border) {
    return;
  }
  // Painted pixels are remembered apart from their colour, so a brush equal to
  // the border or to any other colour can never make the fill come back.
  std::vector<std::uint8_t> visited(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const auto open = [&](std::int64_t px, std::int64_t py) {
    const std::size_t at = index(px, py);
    return visited[at] == 0 && pixels[at] != border;
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [seed_x, seed_y] = seeds.back();
    seeds.pop_back();
    if (!open(seed_x, seed_y)) {
      continue;
    }
    std::int64_t left = seed_x;
    while (left > 0 && open(left - 1, seed_y)) {
      --left;
    }
    std::int64_t right = seed_x;
    while (right + 1 < width && open(right + 1, seed_y)) {
      ++right;
    }
    for (std::int64_t px = left; px <= right; ++px) {
      visited[index(px, seed_y)] = 1;
      pixels[index(px, seed_y)] = brush;
    }
    // One seed per run of open pixels above and below the span.
    for (const std::int64_t row : {seed_y - 1, seed_y + 1}) {
      if (row < 0 || row >= height) {
        continue;
      }
      bool in_run = false;
      for (std::int64_t px = left; px <= right; ++px) {
        const bool is_open = open(px, row);
        if (is_open && !in_run) {
          seeds.emplace_back(px, row);
        }
        in_run = is_open;
      }
    }
  }
}
