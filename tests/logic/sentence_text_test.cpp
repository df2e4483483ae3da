/*
 * Pins the exact UTF-8 text of numbers and sentence openings used in Russian wording; the tests
 * share no state and compare each result with a literal string.
 */
#include "logic/sentence_text.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// The expected minus is U+2212, not the ASCII hyphen. The two minimums have no positive
// counterpart in their own type, so plain negation there would overflow.
TEST(SignedNumberText, WritesTheMinusSignAndEveryDigit) {
  EXPECT_EQ(SignedNumberText(std::int64_t{0}), "0");
  EXPECT_EQ(SignedNumberText(std::int32_t{7}), "7");
  EXPECT_EQ(SignedNumberText(std::int32_t{-1}), "−1");
  EXPECT_EQ(SignedNumberText(std::numeric_limits<std::int32_t>::min()), "−2147483648");
  EXPECT_EQ(SignedNumberText(std::numeric_limits<std::int64_t>::min()), "−9223372036854775808");
  EXPECT_EQ(SignedNumberText(std::uint64_t{9223372036854775808U}), "9223372036854775808");
}

// A quarter of any 64-bit number has at most two decimals: .25, .5 or .75.
TEST(QuarterText, IsAnExactDecimalWithAComma) {
  struct Row {
    std::uint64_t value;
    std::string_view text;
  };
  // The last value is 4 * 4611686018427387903 + 3, hence ",75"; a double's 53-bit significand
  // could not hold that quotient.
  for (const Row& row :
       {Row{0, "0"}, Row{1, "0,25"}, Row{2, "0,5"}, Row{3, "0,75"}, Row{16, "4"}, Row{25, "6,25"},
        Row{441, "110,25"}, Row{4611686014132420609U, "1152921503533105152,25"},
        Row{9223372036854775808U, "2305843009213693952"},
        Row{18446744073709551615U, "4611686018427387903,75"}}) {
    EXPECT_EQ(QuarterText(row.value), row.text) << row.value;
  }
}

TEST(CapitalizedFirstLetter, RaisesARussianOrLatinFirstLetterOnly) {
  struct Row {
    std::string_view text, expected;
  };
  // In UTF-8, "а" to "А" changes only the second byte, while "я" and "р" change the first as well;
  // "ё" lies outside the а-я code range.
  for (const Row& row :
       {Row{"поле M пустое", "Поле M пустое"}, Row{"а", "А"}, Row{"я", "Я"},
        Row{"размер", "Размер"}, Row{"ёж", "Ёж"}, Row{"m", "M"}, Row{"Поле", "Поле"},
        Row{"−5", "−5"}, Row{"", ""}, Row{"5 полей", "5 полей"}}) {
    EXPECT_EQ(CapitalizedFirstLetter(row.text), row.expected) << row.text;
  }
}

}  // namespace
