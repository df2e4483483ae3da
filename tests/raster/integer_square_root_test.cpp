#include "raster/integer_square_root.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Whether r is the integer root of n, checked by squaring alone; (r + 1)^2 fits
// 128 bits for every n below 2^126.
bool IsRootOf(std::uint64_t r, UInt128 n) {
  const UInt128 low = static_cast<UInt128>(r) * r;
  const UInt128 high = static_cast<UInt128>(r + 1) * (r + 1);
  return low <= n && n < high;
}

std::string Describe(UInt128 n) {
  return std::to_string(static_cast<std::uint64_t>(n >> 64)) + " * 2^64 + " +
         std::to_string(static_cast<std::uint64_t>(n));
}

// Squares, their neighbours and the edges of the fast path below 2^52, up to the
// largest squares the pixel geometry asks about (near 2^84) and beyond.
TEST(IntegerSquareRoot, IsExactAroundSquaresAndPathEdges) {
  const UInt128 cases[] = {
      0,
      1,
      2,
      3,
      4,
      15,
      16,
      17,
      (UInt128{1} << 52) - 1,
      UInt128{1} << 52,
      (UInt128{1} << 52) + 1,
      static_cast<UInt128>(67108863) * 67108863,
      static_cast<UInt128>(67108864) * 67108864 - 1,
      (UInt128{1} << 84) - 1,
      UInt128{1} << 84,
      static_cast<UInt128>(4398046511103) * 4398046511103 + 8796093022206,  // (r + 1)^2 - 1
      (UInt128{1} << 125) + 12345,
  };
  for (const UInt128 n : cases)
    EXPECT_TRUE(IsRootOf(IntegerSquareRoot(n), n)) << Describe(n);
}

// From any guess, near or far, the root is the same.
TEST(IntegerSquareRoot, NearGivesTheSameRootFromAnyGuess) {
  const UInt128 cases[] = {0,
                           1,
                           24,
                           25,
                           26,
                           159999,
                           160000,
                           (UInt128{1} << 84) - 1,
                           static_cast<UInt128>(4398046511103) * 4398046511103};
  for (const UInt128 n : cases) {
    const std::uint64_t root = IntegerSquareRoot(n);
    for (std::uint64_t guess = root > 6 ? root - 6 : 0; guess <= root + 6; ++guess)
      EXPECT_EQ(IntegerSquareRootNear(n, guess), root) << Describe(n) << ", guess " << guess;
    EXPECT_EQ(IntegerSquareRootNear(n, 0), root) << Describe(n);
    EXPECT_EQ(IntegerSquareRootNear(n, std::uint64_t{1} << 62), root) << Describe(n);
  }
}

// The 64-bit way gives the same roots, for every 64-bit n and from any guess: near
// the root, at the edge of its fast path (2^31) and far beyond it.
TEST(IntegerSquareRoot, NearIn64BitsGivesTheSameRoot) {
  const std::uint64_t cases[] = {0,
                                 1,
                                 24,
                                 25,
                                 159999,
                                 160000,
                                 (std::uint64_t{1} << 62) - 1,
                                 std::uint64_t{4611686014132420609},  // (2^31 - 1)^2
                                 std::uint64_t{4611686018427387904},  // (2^31)^2
                                 ~std::uint64_t{0}};
  for (const std::uint64_t n : cases) {
    const std::uint64_t root = IntegerSquareRoot(n);
    const std::uint64_t edge = (std::uint64_t{1} << 31) - 1;
    for (const std::uint64_t guess : {root > 6 ? root - 6 : 0, root, root + 6, edge, edge + 1,
                                      std::uint64_t{1} << 62, ~std::uint64_t{0} >> 1})
      EXPECT_EQ(IntegerSquareRootNear(n, guess), root) << n << ", guess " << guess;
  }
}

}  // namespace
