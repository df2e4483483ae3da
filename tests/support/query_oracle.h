#pragma once

// A second reading of the integer text and validation rules, written from their
// description alone and kept apart from logic/, so that the tests and the fuzzer
// can tell when the core and the description disagree (the region's own second reading is
// tests/support/region_oracle.h). Every number is held in 128 bits: squares, products
// and sums of 32-bit values are then exact without any care for their order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace query_oracle {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 WideUnsigned;

inline constexpr Wide kTwoTo32 = Wide{1} << 32;
inline constexpr Wide kTwoTo31 = Wide{1} << 31;

// The parts of an integer text: sign, base and the digits that follow the prefix.
struct NumberParts {
  bool negative = false;
  bool hexadecimal = false;
  std::string_view digits;
};

// The value of one digit in the given base, or -1 when the byte is no such digit.
inline int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9')
    value = c - '0';
  if (c >= 'a' && c <= 'z')
    value = c - 'a' + 10;
  if (c >= 'A' && c <= 'Z')
    value = c - 'A' + 10;
  return value < base ? value : -1;
}

// Matches the text against: spaces, optional sign, then a hexadecimal prefix with
// hexadecimal digits or decimal digits alone, and nothing else.
inline std::optional<NumberParts> SplitNumber(std::string_view text) {
  NumberParts parts;
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ')
    ++at;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    parts.negative = text[at] == '-';
    ++at;
  }
  std::string_view body = text.substr(at);
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (body.substr(0, prefix.size()) == prefix) {
      parts.hexadecimal = true;
      body = body.substr(prefix.size());
      break;
    }
  }
  if (body.empty())
    return std::nullopt;
  const int base = parts.hexadecimal ? 16 : 10;
  for (char c : body) {
    if (DigitValue(c, base) < 0)
      return std::nullopt;
  }
  parts.digits = body;
  return parts;
}

// The exact value of a digit string. Twenty significant digits already exceed any
// 32-bit number in either base, so longer strings give no value and the 128-bit
// sum below cannot wrap.
inline std::optional<WideUnsigned> DigitsValue(std::string_view digits, int base) {
  while (!digits.empty() && digits.front() == '0')
    digits.remove_prefix(1);
  if (digits.size() > 20)
    return std::nullopt;
  WideUnsigned value = 0;
  for (char c : digits)
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(DigitValue(c, base));
  return value;
}

// The integer text rule: decimal texts within -2^31 .. 2^31 - 1; hexadecimal texts
// below 2^32 read as a two's complement pattern, a minus negating modulo 2^32.
inline std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const std::optional<NumberParts> parts = SplitNumber(text);
  if (!parts)
    return std::nullopt;
  const std::optional<WideUnsigned> magnitude =
      DigitsValue(parts->digits, parts->hexadecimal ? 16 : 10);
  if (!magnitude)
    return std::nullopt;
  const Wide unsigned_value = static_cast<Wide>(*magnitude);
  Wide value = 0;
  if (parts->hexadecimal) {
    if (unsigned_value >= kTwoTo32)
      return std::nullopt;
    const Wide pattern = parts->negative ? (kTwoTo32 - unsigned_value) % kTwoTo32 : unsigned_value;
    value = pattern >= kTwoTo31 ? pattern - kTwoTo32 : pattern;
  } else {
    value = parts->negative ? -unsigned_value : unsigned_value;
    if (value < -kTwoTo31 || value >= kTwoTo31)
      return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

struct Query {
  std::int32_t scale, size, x, y;
};

// All four texts are integers, the scale is at least 10, the size at least 1 and
// their exact product at most 200.
inline std::optional<Query> Validate(std::string_view scale_text, std::string_view size_text,
                                     std::string_view x_text, std::string_view y_text) {
  const std::optional<std::int32_t> scale = ParseInteger(scale_text);
  const std::optional<std::int32_t> size = ParseInteger(size_text);
  const std::optional<std::int32_t> x = ParseInteger(x_text);
  const std::optional<std::int32_t> y = ParseInteger(y_text);
  if (!scale || !size || !x || !y)
    return std::nullopt;
  if (*scale < 10 || *size < 1 || Wide{*scale} * Wide{*size} > 200)
    return std::nullopt;
  return Query{*scale, *size, *x, *y};
}

}  // namespace query_oracle
