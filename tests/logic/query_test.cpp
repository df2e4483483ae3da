/*
 * Checks ValidateQuery as a yes-or-no gate from four texts to an optional PointQuery. A table
 * covers parsing and the limits, a second test reads the accepted values back, and a sweep
 * compares the verdict with the rule M >= 10, R >= 1, M·R <= 200.
 */
#include "logic/query.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace {

struct QueryCase {
  std::string_view name;
  std::string_view scale, size, x, y;
  bool valid;
};

// The wrapping rows catch a product taken in 32 bits: 65536 * 65536 = 2^32 would become 0, and
// 65537 * 65535 = 2^32 - 1 would become -1 when signed, both under 200. The row with -20 and -5
// has product 100, so only the lower limits refuse it.
constexpr QueryCase kCases[] = {
    {"typical question", "20", "5", "-2", "3", true},
    {"product exactly 200", "10", "20", "0", "0", true},
    {"product 210", "10", "21", "0", "0", false},
    {"largest scale", "200", "1", "0", "0", true},
    {"scale 201", "201", "1", "0", "0", false},
    {"scale below 10", "9", "5", "0", "0", false},
    {"size zero", "20", "0", "0", "0", false},
    {"negative size with small product", "20", "-3", "0", "0", false},
    {"negative scale and size with positive product", "-20", "-5", "0", "0", false},
    {"product wraps to zero in 32 bits", "65536", "65536", "0", "0", false},
    {"product wraps to a small value in 32 bits", "65537", "65535", "0", "0", false},
    {"both extremes", "2147483647", "2147483647", "0", "0", false},
    {"lowest times lowest", "-2147483648", "-2147483648", "0", "0", false},
    {"point at the 32-bit extremes", "20", "5", "-2147483648", "2147483647", true},
    {"hex scale", "$14", "5", "0", "0", true},
    {"spaces before numbers", "  20", " 5", "   -2", " 3", true},
    {"empty scale", "", "5", "0", "0", false},
    {"empty size", "20", "", "0", "0", false},
    {"empty x", "20", "5", "", "0", false},
    {"empty y", "20", "5", "0", "", false},
    {"all empty", "", "", "", "", false},
    {"x not a number", "20", "5", "1.5", "0", false},
    {"y out of range", "20", "5", "0", "2147483648", false},
};

TEST(ValidateQuery, AcceptsOnlyUsableQueries) {
  for (const QueryCase& row : kCases) {
    const std::optional<PointQuery> query = ValidateQuery(row.scale, row.size, row.x, row.y);
    EXPECT_EQ(query.has_value(), row.valid)
        << row.name << ": M=\"" << row.scale << "\" R=\"" << row.size << "\" X=\"" << row.x
        << "\" Y=\"" << row.y << "\"";
  }
}

// Four distinct values, so that any two fields swapped on the way would show.
TEST(ValidateQuery, KeepsTheFourValuesInOrder) {
  const std::optional<PointQuery> query = ValidateQuery("20", "5", "-2147483648", "2147483647");
  ASSERT_TRUE(query.has_value());
  EXPECT_EQ(query->scale, 20);
  EXPECT_EQ(query->size, 5);
  // Written as a subtraction because 2147483648 does not fit an int, so the plain negated literal
  // would have a wider type.
  EXPECT_EQ(query->x, -2147483647 - 1);
  EXPECT_EQ(query->y, 2147483647);
}

// Every scale and size pair near the limits is judged by the exact product.
TEST(ValidateQuery, JudgesEveryPairByTheExactProduct) {
  // The ranges pass every limit on both sides: M crosses 10 and 200, R crosses 1 and 20, the
  // largest size that M 10 allows.
  for (int scale = -5; scale <= 260; ++scale) {
    for (int size = -5; size <= 25; ++size) {
      // Plain int is enough here, since the largest product is 260 * 25 = 6500.
      const bool expected = scale >= 10 && size >= 1 && scale * size <= 200;
      const bool valid =
          ValidateQuery(std::to_string(scale), std::to_string(size), "1", "1").has_value();
      EXPECT_EQ(valid, expected) << "M=" << scale << " R=" << size;
    }
  }
}

}  // namespace
