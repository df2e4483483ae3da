/*
 * Finds enclosed pixels by elimination: a flood from the picture's border marks the open pixels it
 * reaches, and whatever is neither drawn nor reached is a hollow. The flood works in picture
 * coordinates; only the final pass shifts to image coordinates and clips. Marks from successive
 * calls add up.
 */
#include "hollows.h"

#include <utility>

Hollows::Hollows(int width, int height)
    : width_(width), height_(height), marked_(static_cast<std::size_t>(width) * height, 0) {}

void Hollows::AddEnclosedBy(std::int64_t x, std::int64_t y, int width, int height,
                            const std::vector<std::uint8_t>& drawn) {
  const auto at = [width](int px, int py) { return static_cast<std::size_t>(py * width + px); };

  // Everything open that can be reached from the picture's border is outside.
  std::vector<std::uint8_t> outside(drawn.size(), 0);
  std::vector<std::pair<int, int>> pending;
  const auto reach = [&](int px, int py) {
    if (px < 0 || py < 0 || px >= width || py >= height)
      return;
    if (drawn[at(px, py)] != 0 || outside[at(px, py)] != 0)
      return;
    // Marked before it is queued, so a pixel enters the stack at most once, even a corner seeded
    // from two edges.
    outside[at(px, py)] = 1;
    pending.emplace_back(px, py);
  };
  for (int px = 0; px < width; ++px) {
    reach(px, 0);
    reach(px, height - 1);
  }
  for (int py = 0; py < height; ++py) {
    reach(0, py);
    reach(width - 1, py);
  }
  while (!pending.empty()) {
    const auto [px, py] = pending.back();
    pending.pop_back();
    // Only side neighbours count, so drawn pixels touching diagonally still close a hollow.
    reach(px - 1, py);
    reach(px + 1, py);
    reach(px, py - 1);
    reach(px, py + 1);
  }

  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      if (drawn[at(px, py)] != 0 || outside[at(px, py)] != 0)
        continue;
      const std::int64_t image_x = x + px;
      const std::int64_t image_y = y + py;
      if (image_x >= 0 && image_y >= 0 && image_x < width_ && image_y < height_) {
        marked_[static_cast<std::size_t>(image_y * width_ + image_x)] = 1;
      }
    }
  }
}
