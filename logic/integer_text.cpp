#include "logic/integer_text.h"

#include <cstddef>

namespace {

// Largest accumulated magnitude that may still take one more decimal digit
// without leaving the 32-bit range: 214748364 * 10 + 9 still fits in 32 bits.
constexpr std::uint32_t kMaxBeforeDecimalDigit = 214748364;
// Largest accumulated pattern that may still take one more hexadecimal digit
// without losing a significant bit.
constexpr std::uint32_t kMaxBeforeHexDigit = 0x0FFFFFFF;
constexpr std::uint32_t kMaxPositive = 2147483647;
constexpr std::uint32_t kMaxNegativeMagnitude = 2147483648;

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the hexadecimal digits that make up the whole rest of the text.
std::optional<std::uint32_t> ParseHexDigits(std::string_view digits) {
  if (digits.empty())
    return std::nullopt;
  std::uint32_t pattern = 0;
  for (char c : digits) {
    const int value = HexDigitValue(c);
    if (value < 0 || pattern > kMaxBeforeHexDigit)
      return std::nullopt;
    pattern = pattern * 16 + static_cast<std::uint32_t>(value);
  }
  return pattern;
}

// Reads the decimal digits that make up the whole rest of the text, as a magnitude.
std::optional<std::uint32_t> ParseDecimalDigits(std::string_view digits) {
  if (digits.empty())
    return std::nullopt;
  std::uint32_t magnitude = 0;
  for (char c : digits) {
    if (!IsDecimalDigit(c) || magnitude > kMaxBeforeDecimalDigit)
      return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return magnitude;
}

// Strips a hexadecimal prefix from the front of the number, if there is one.
bool ConsumeHexPrefix(std::string_view& number) {
  if (number.starts_with('$') || number.starts_with('x') || number.starts_with('X')) {
    number.remove_prefix(1);
    return true;
  }
  if (number.starts_with("0x") || number.starts_with("0X")) {
    number.remove_prefix(2);
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
  // Leading spaces.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return std::nullopt;
  std::string_view number = text.substr(first);

  // Sign.
  const bool negative = number.starts_with('-');
  if (negative || number.starts_with('+'))
    number.remove_prefix(1);

  // Hexadecimal: a 32-bit pattern, negated modulo 2^32 after a minus.
  if (ConsumeHexPrefix(number)) {
    const std::optional<std::uint32_t> pattern = ParseHexDigits(number);
    if (!pattern)
      return std::nullopt;
    const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
    return static_cast<std::int32_t>(bits);  // two's complement since C++20
  }

  // Decimal: a magnitude that must fit the range on its side of zero.
  const std::optional<std::uint32_t> magnitude = ParseDecimalDigits(number);
  if (!magnitude)
    return std::nullopt;
  if (negative) {
    if (*magnitude > kMaxNegativeMagnitude)
      return std::nullopt;
    return static_cast<std::int32_t>(0u - *magnitude);
  }
  if (*magnitude > kMaxPositive)
    return std::nullopt;
  return static_cast<std::int32_t>(*magnitude);
}
