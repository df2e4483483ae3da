#pragma once

// The integer square root the pixel geometry rests on, exact for every argument.

#include <cstdint>

__extension__ using UInt128 = unsigned __int128;

// The largest r with r * r <= n, worked out digit by digit, so no rounding can
// creep in.
std::uint64_t IntegerSquareRoot(UInt128 n);
