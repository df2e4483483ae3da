#include "raster/integer_square_root.h"

#include <bit>
#include <cmath>

namespace {

// The highest power of four that is at most n, for n > 0.
UInt128 HighestPowerOfFourWithin(UInt128 n) {
  const auto high = static_cast<std::uint64_t>(n >> 64);
  const auto low = static_cast<std::uint64_t>(n);
  const int top_bit = high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(low);
  return UInt128{1} << (top_bit & ~1);
}

}  // namespace

std::uint64_t IntegerSquareRoot(UInt128 n) {
  // Below 2^52 a double holds n exactly and its correctly rounded root is within
  // one of the integer root, whose square then fits 64 bits: a step or two of
  // correction makes it exact, at a fraction of the digit-by-digit cost. The plot
  // takes this way for every row of its circles.
  constexpr UInt128 kExactInDouble = UInt128{1} << 52;
  if (n < kExactInDouble) {
    const auto small = static_cast<std::uint64_t>(n);
    auto root = static_cast<std::uint64_t>(
        std::sqrt(static_cast<double>(static_cast<std::int64_t>(small))));
    while (root * root > small) {
      --root;
    }
    while ((root + 1) * (root + 1) <= small) {
      ++root;
    }
    return root;
  }
  UInt128 root = 0;
  for (UInt128 bit = HighestPowerOfFourWithin(n); bit != 0; bit >>= 2) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return static_cast<std::uint64_t>(root);
}
