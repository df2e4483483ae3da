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

// The digits that make up the whole rest of the text, accumulated up to the
// point where one more digit would leave the range; the rest are still checked
// to be digits, so that a long number is told apart from a text that is none.
struct DigitsReading {
  std::uint32_t accumulated = 0;
  IntegerTextFault fault = IntegerTextFault::kNone;
};

template <typename DigitValue>
DigitsReading ReadDigits(std::string_view digits, std::uint32_t base,
                         std::uint32_t max_before_digit, DigitValue digit_value) {
  DigitsReading reading;
  if (digits.empty()) {
    reading.fault = IntegerTextFault::kNotInteger;
    return reading;
  }
  for (char c : digits) {
    const int value = digit_value(c);
    if (value < 0) {
      reading.fault = IntegerTextFault::kNotInteger;
      return reading;
    }
    if (reading.fault == IntegerTextFault::kPastRange)
      continue;
    if (reading.accumulated > max_before_digit) {
      reading.fault = IntegerTextFault::kPastRange;
      continue;
    }
    reading.accumulated = reading.accumulated * base + static_cast<std::uint32_t>(value);
  }
  return reading;
}

int DecimalDigitValue(char c) {
  return IsDecimalDigit(c) ? c - '0' : -1;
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
  const IntegerTextReading reading = ReadIntegerText(text);
  if (reading.fault != IntegerTextFault::kNone)
    return std::nullopt;
  return reading.value;
}

IntegerTextReading ReadIntegerText(std::string_view text) {
  const auto refused = [](IntegerTextFault fault) { return IntegerTextReading{0, fault}; };

  // Leading spaces.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return refused(IntegerTextFault::kEmpty);
  std::string_view number = text.substr(first);

  // Sign.
  const bool negative = number.starts_with('-');
  if (negative || number.starts_with('+'))
    number.remove_prefix(1);

  // Hexadecimal: a 32-bit pattern, negated modulo 2^32 after a minus.
  if (ConsumeHexPrefix(number)) {
    const DigitsReading pattern = ReadDigits(number, 16, kMaxBeforeHexDigit, HexDigitValue);
    if (pattern.fault != IntegerTextFault::kNone)
      return refused(pattern.fault);
    const std::uint32_t bits = negative ? 0u - pattern.accumulated : pattern.accumulated;
    return {static_cast<std::int32_t>(bits), IntegerTextFault::kNone};  // two's complement
  }

  // Decimal: a magnitude that must fit the range on its side of zero.
  const DigitsReading magnitude = ReadDigits(number, 10, kMaxBeforeDecimalDigit, DecimalDigitValue);
  if (magnitude.fault != IntegerTextFault::kNone)
    return refused(magnitude.fault);
  if (magnitude.accumulated > (negative ? kMaxNegativeMagnitude : kMaxPositive))
    return refused(IntegerTextFault::kPastRange);
  const std::uint32_t bits = negative ? 0u - magnitude.accumulated : magnitude.accumulated;
  return {static_cast<std::int32_t>(bits), IntegerTextFault::kNone};
}
