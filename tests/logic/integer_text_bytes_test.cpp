#include "logic/integer_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The digits of each base in order, so that a digit's value is its position.
constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kLowerHexDigits = "0123456789abcdef";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";

std::optional<int> PositionIn(std::string_view digits, char c) {
  const std::size_t at = digits.find(c);
  if (at == std::string_view::npos)
    return std::nullopt;
  return static_cast<int>(at);
}

std::optional<int> HexValue(char c) {
  const std::optional<int> lower = PositionIn(kLowerHexDigits, c);
  return lower ? lower : PositionIn(kUpperHexDigits, c);
}

std::string ByteName(int c) {
  return "byte " + std::to_string(c);
}

// Every one of the 256 byte values, as the only digit and as the last of two, is
// read as a digit of exactly the right value or refused; this pins down each end
// of each digit range in both letter cases.
TEST(ParseIntegerText, ReadsEveryByteAsTheRightDigitOrRefusesIt) {
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const std::string byte(1, c);

    const std::optional<int> decimal = PositionIn(kDecimalDigits, c);
    const std::optional<std::int32_t> one_digit =
        decimal ? std::optional<std::int32_t>(*decimal) : std::nullopt;
    const std::optional<std::int32_t> two_digits =
        decimal ? std::optional<std::int32_t>(10 + *decimal) : std::nullopt;
    EXPECT_EQ(ParseIntegerText(byte), one_digit) << ByteName(code) << " alone";
    EXPECT_EQ(ParseIntegerText("1" + byte), two_digits) << ByteName(code) << " after 1";
    EXPECT_EQ(ParseIntegerText("-1" + byte),
              two_digits ? std::optional(-*two_digits) : std::nullopt)
        << ByteName(code) << " after -1";

    const std::optional<int> hex = HexValue(c);
    const std::optional<std::int32_t> hex_one =
        hex ? std::optional<std::int32_t>(*hex) : std::nullopt;
    const std::optional<std::int32_t> hex_two =
        hex ? std::optional<std::int32_t>(16 + *hex) : std::nullopt;
    for (std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
      const std::string text = std::string(prefix) + byte;
      EXPECT_EQ(ParseIntegerText(text), hex_one) << ByteName(code) << " after " << prefix;
      EXPECT_EQ(ParseIntegerText(text.substr(0, prefix.size()) + "1" + byte), hex_two)
          << ByteName(code) << " after " << prefix << "1";
    }
  }
}

// Only a space, a sign, a hexadecimal prefix or a digit may come before the digit 7.
TEST(ParseIntegerText, AcceptsOnlyTheRuleBytesBeforeANumber) {
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const std::string text = std::string(1, c) + "7";
    std::optional<std::int32_t> expected;
    if (c == ' ' || c == '+' || c == '$' || c == 'x' || c == 'X')
      expected = 7;
    if (c == '-')
      expected = -7;
    if (const std::optional<int> digit = PositionIn(kDecimalDigits, c))
      expected = *digit * 10 + 7;
    EXPECT_EQ(ParseIntegerText(text), expected) << ByteName(code) << " before 7";
  }
}

// Lowercase and uppercase letters give the same pattern in every position.
TEST(ParseIntegerText, ReadsHexLettersInEitherCase) {
  constexpr std::pair<std::string_view, std::int32_t> kRows[] = {
      {"$abcdef", 0xABCDEF},      {"0xABCDEF", 0xABCDEF}, {"x0aBcDeF", 0xABCDEF},
      {"$fedcba98", -0x01234568}, {"-0xa", -10},          {"Xa", 10},
      {"$7fffffff", 2147483647},  {"$ffffffff", -1},
  };
  for (const auto& [text, expected] : kRows) {
    EXPECT_EQ(ParseIntegerText(text), expected) << "text " << text;
  }
}

}  // namespace
