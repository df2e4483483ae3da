#pragma once

// How the program's Russian sentences write numbers and formulas, in UTF-8: as a
// school textbook prints them, and so that a formula never breaks across lines.

#include <cstdint>
#include <string>
#include <string_view>

// The space inside a formula ("X² + Y² = 13"): a no-break space, U+00A0, so
// that a tooltip or a terminal wraps the sentence between words, never inside a
// formula.
inline constexpr std::string_view kFormulaSpace = "\u00A0";

// The minus sign, U+2212, as printed before negative numbers and between terms.
inline constexpr std::string_view kMinusSign = "\u2212";

// An integer in plain decimal digits, without group separators, with the minus
// sign U+2212 before a negative one: "−2147483648".
std::string SignedNumberText(std::int64_t value);
std::string SignedNumberText(std::uint64_t value);
inline std::string SignedNumberText(std::int32_t value) {
  return SignedNumberText(std::int64_t{value});
}

// A quarter of a whole number as an exact decimal with a comma: 25 gives "6,25",
// 16 gives "4", 2 gives "0,5". Any n / 4 has at most two decimals.
std::string QuarterText(std::uint64_t value);

// The text with its first letter in upper case, when that letter is a lower-case
// Russian or Latin one; other texts come back as they are.
std::string CapitalizedFirstLetter(std::string_view text);
