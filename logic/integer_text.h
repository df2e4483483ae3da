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
