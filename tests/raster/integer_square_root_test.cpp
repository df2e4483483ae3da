#include "raster/integer_square_root.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

__extension__ using UInt128 = unsigned __int128;

// Whether r is the integer root of n, checked by squaring alone, in 128 bits so
// that (r + 1)^2 cannot wrap.
bool IsRootOf(std::uint64_t r, std::uint64_t n) {
  const UInt128 low = static_cast<UInt128>(r) * r;
  const UInt128 high = static_cast<UInt128>(r + 1) * (r + 1);
  return low <= n && n < high;
}

// Squares and their neighbours, from the smallest to the largest 64-bit ones, and
// the largest argument.
TEST(IntegerSquareRoot, IsExactAroundSquares) {
  const std::uint64_t cases[] = {
      0,
      1,
      2,
      3,
      4,
      24,
      25,
      26,
      159999,
      160000,
      160001,
      (std::uint64_t{1} << 52) - 1,
      std::uint64_t{1} << 52,
      (std::uint64_t{1} << 62) - 1,
      std::uint64_t{1} << 62,
      std::uint64_t{4611686014132420608},    // (2^31 - 1)^2 - 1
      std::uint64_t{4611686014132420609},    // (2^31 - 1)^2
      std::uint64_t{18446744065119617024u},  // (2^32 - 1)^2, the largest square
      std::uint64_t{18446744065119617023u},
      ~std::uint64_t{0},
  };
  for (const std::uint64_t n : cases)
    EXPECT_TRUE(IsRootOf(IntegerSquareRoot(n), n)) << n;
}

// Random arguments of every magnitude.
TEST(IntegerSquareRoot, IsExactForArgumentsOfEveryLength) {
  std::mt19937_64 random(20270105);
  for (int bits = 1; bits <= 64; ++bits) {
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t n = random() >> (64 - bits);
      ASSERT_TRUE(IsRootOf(IntegerSquareRoot(n), n)) << n;
    }
  }
}

}  // namespace
