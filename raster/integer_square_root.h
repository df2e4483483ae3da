#pragma once

// The integer square root the pixel geometry rests on, exact for every argument.

#include <cstdint>

__extension__ using UInt128 = unsigned __int128;

// The largest r with r * r <= n, exact for every n: no rounding can creep in.
std::uint64_t IntegerSquareRoot(UInt128 n);

// Steps `root` towards the root of n, one at a time, while a guess is within a
// few of the root, as the root of a neighbouring row of a circle mostly is:
// stepping to it costs less than working it out afresh. Whether it arrived.
// Unsigned must hold (root + 5)^2.
template <typename Unsigned>
bool StepToSquareRoot(Unsigned n, std::uint64_t& root) {
  constexpr int kMostSteps = 4;
  for (int step = 0; step < kMostSteps; ++step) {
    const Unsigned square = static_cast<Unsigned>(root) * root;
    if (square > n) {
      --root;  // root > 0, as 0 * 0 <= n
    } else if (n - square > 2 * static_cast<Unsigned>(root)) {
      ++root;  // (root + 1)^2 = square + 2 root + 1 <= n
    } else {
      return true;
    }
  }
  return false;
}

// The same root found from a guess below 2^63; a guess further off than a few
// costs those few steps more.
inline std::uint64_t IntegerSquareRootNear(UInt128 n, std::uint64_t guess) {
  std::uint64_t root = guess;
  return StepToSquareRoot(n, root) ? root : IntegerSquareRoot(n);
}

// The same for a 64-bit n and any guess, in 64-bit arithmetic while the guess is
// below 2^31, as every root of the plot's circles is; twice as fast there.
inline std::uint64_t IntegerSquareRootNear(std::uint64_t n, std::uint64_t guess) {
  constexpr std::uint64_t kLargestFastGuess = (std::uint64_t{1} << 31) - 1;
  std::uint64_t root = guess;
  if (guess <= kLargestFastGuess && StepToSquareRoot(n, root))
    return root;
  return IntegerSquareRoot(n);
}
