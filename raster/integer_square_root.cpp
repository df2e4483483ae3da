#include "raster/integer_square_root.h"

#include <bit>

std::uint64_t IntegerSquareRoot(std::uint64_t n) {
  if (n == 0) {
    return 0;
  }
  // Digit by digit in base 2, from the highest power of four within n: each step
  // decides one bit of the root and takes its share off n.
  std::uint64_t root = 0;
  for (std::uint64_t bit = std::uint64_t{1} << ((63 - std::countl_zero(n)) & ~1); bit != 0;
       bit >>= 2) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return root;
}
