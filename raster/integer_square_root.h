#pragma once

// The integer square root the pixel geometry rests on, exact for every argument.

#include <cstdint>

__extension__ using UInt128 = unsigned __int128;

// The largest r with r * r <= n, exact for every n: no rounding can creep in.
std::uint64_t IntegerSquareRoot(UInt128 n);

// The same root found from a guess below 2^63: when the guess is within a few of
// the root, as the root of a neighbouring row of a circle mostly is, stepping to
// it costs less than working it out afresh; a guess further off costs those few
// steps more.
inline std::uint64_t IntegerSquareRootNear(UInt128 n, std::uint64_t guess) {
  constexpr int kMostSteps = 4;
  const auto square = [](std::uint64_t k) { return static_cast<UInt128>(k) * k; };
  std::uint64_t root = guess;
  for (int step = 0; step < kMostSteps; ++step) {
    if (square(root) > n) {
      --root;  // root > 0, as 0 * 0 <= n
    } else if (square(root + 1) <= n) {
      ++root;
    } else {
      return root;
    }
  }
  return IntegerSquareRoot(n);
}
