#pragma once

#include <cstdint>

// A half-open rectangle of client pixels: [left, right) x [top, bottom).
struct PixelBox {
  std::int64_t left, top, right, bottom;

  bool contains(std::int64_t x, std::int64_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};
