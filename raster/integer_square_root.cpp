#include "integer_square_root.h"

#include <bit>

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
  if (n == 0) {
    return 0;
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
