#pragma once

// The painting of a run of pixels around the border's pixels, the search plot's
// innermost loop. Accepts a pointer to `count` pixels (count >= 0) and two
// colours; paints in place and returns nothing.

#include <cstdint>

// Paints with `brush` each of the `count` pixels from `pixels` on that is not of
// the colour `border`, and leaves those of the border colour as they are.
void PaintPixelsBetweenBorders(std::uint32_t* pixels, std::int64_t count, std::uint32_t border,
                               std::uint32_t brush);
