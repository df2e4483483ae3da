#pragma once

// The rule that turns the text of an input field into a 32-bit integer.
//
// Accepted, read from the first byte:
//   - any number of leading spaces (byte 32 only: no tab, no no-break space);
//   - one optional sign, "-" or "+", directly followed by the number;
//   - either a hexadecimal number: a prefix "$", "x", "X", "0x" or "0X" and one or
//     more digits 0-9, A-F, a-f; or a decimal number: one or more digits 0-9,
//     leading zeros allowed;
//   - nothing after the number, not even a space.
// Decimal numbers must lie in -2147483648 ... 2147483647. Hexadecimal numbers may
// have at most 32 significant bits, read as a two's complement pattern
// ($FFFFFFFF is -1); a "-" before them negates modulo 2^32 (-$80000000 stays
// -2147483648). Any other text, the empty one included, gives no value.
//
// The text is read once, byte by byte, whatever its length.

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::int32_t> ParseIntegerText(std::string_view text);

// Why a text gives no value, in the terms a refusal explains it to the user.
enum class IntegerTextFault : std::uint8_t {
  kNone,
  // Empty, or nothing but spaces: the field looks empty.
  kEmpty,
  // Not written as an integer: any other character, a sign or prefix without
  // digits, a space after the number.
  kNotInteger,
  // Written as an integer in full, but beyond the 32-bit range: a decimal number
  // past -2147483648 ... 2147483647, or a hexadecimal one of more than 32
  // significant bits.
  kPastRange,
};

// The text read by the rule above, with the value when it has one (fault kNone)
// and otherwise why not. ParseIntegerText is this reading's value.
struct IntegerTextReading {
  std::int32_t value = 0;
  IntegerTextFault fault = IntegerTextFault::kNone;
};
IntegerTextReading ReadIntegerText(std::string_view text);
