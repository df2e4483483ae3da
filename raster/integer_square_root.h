#pragma once

// The integer square root the pixel geometry rests on, exact for every argument.

#include <cstdint>

// The largest r with r * r <= n, for every 64-bit n: worked out in integers
// alone, so no rounding can creep in.
std::uint64_t IntegerSquareRoot(std::uint64_t n);
