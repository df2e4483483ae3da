#pragma once

// The border fill of an image's pixels. Accepts the pixels of a width x height
// image, row after row, a seed pixel (any coordinates) and two colours; paints
// what the seed reaches and returns nothing. Raster::BorderFill draws through it.

#include <cstdint>

#include "raster/span_fill.h"

// Paints with `brush` every pixel reachable from (x, y) through horizontal and
// vertical steps without touching a pixel of colour `border`; such pixels stop
// it, pixels of any other colour are painted over. Nothing happens when the seed
// lies outside the image or has the border colour. Each pixel is painted at most
// once, whatever `brush` is, so the fill always ends. `pixels` holds
// width * height values (width, height >= 0).
void BorderFill(std::uint32_t* pixels, int width, int height, std::int64_t x, std::int64_t y,
                std::uint32_t border, std::uint32_t brush);

// The same fill on the storage of `fill`, which an image that is filled again
// and again keeps, so that each fill reuses it.
void BorderFill(SpanFill& fill, std::uint32_t* pixels, int width, int height, std::int64_t x,
                std::int64_t y, std::uint32_t border, std::uint32_t brush);
