/*
 * Checks how a text becomes a 32-bit integer, both through ParseIntegerText, which gives a value
 * or nothing, and through ReadIntegerText, which also names the fault. Tables of named rows drive
 * most tests, and several tests share a table: a row added to kValid must also turn invalid when
 * junk is appended, and one added to kOutOfRange must become a non-integer when a letter follows
 * it. Beyond the tables, decimal texts are compared with std::from_chars across the 32-bit range
 * and past its ends, and hexadecimal texts with patterns printed by snprintf.
 */
#include "logic/integer_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// One row of a value table. An empty `expected` means the text must be refused. The views point at
// literals, which lets the tables be constexpr.
struct TextCase {
  std::string_view name;
  std::string_view text;
  std::optional<std::int32_t> expected;
};

// Shows the parsed text in failure messages, with its invisible bytes spelled out.
std::string Visible(std::string_view text) {
  std::string out = "\"";
  for (const char byte : text) {
    // Where char is signed, 0xC2 would be a negative number and %02X would print it as FFFFFFC2,
    // too long for the buffer below.
    const auto c = static_cast<unsigned char>(byte);
    // The range leaves out the space, 0x20, on purpose: "12 " is shown as "12\x20", so a trailing
    // space can be seen in the message.
    if (c >= 0x21 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      // The backslash, the x, two digits and the terminator need five bytes.
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    }
  }
  return out + "\"";
}

// The check does not stop the test, so one bad row does not hide the rows after it.
void ExpectParses(const TextCase& row) {
  EXPECT_EQ(ParseIntegerText(row.text), row.expected) << row.name << ": text " << Visible(row.text);
}

// A hexadecimal text is a 32-bit pattern, and a minus negates that pattern: $FFFFFFFF is -1,
// -$FFFFFFFF is 1, and -$80000000 wraps back to the lowest value. The lowest value is written as
// -2147483647 - 1 because 2147483648 alone does not fit an int. Spaces may only lead, and leading
// zeros do not count towards the width.
constexpr TextCase kValid[] = {
    {"plain", "12", 12},
    {"leading spaces", "   12", 12},
    {"plus sign", "+5", 5},
    {"minus zero", "-0", 0},
    {"leading zeros", "007", 7},
    {"lone zero", "0", 0},
    {"negative", "-42", -42},
    {"spaces before sign", "  -42", -42},
    {"dollar prefix", "$1F", 31},
    {"x prefix", "x1f", 31},
    {"X prefix", "X1F", 31},
    {"0x prefix", "0x1F", 31},
    {"0X prefix", "0X1f", 31},
    {"minus hex", "-x10", -16},
    {"plus hex", "+$10", 16},
    {"hex all ones", "$FFFFFFFF", -1},
    {"hex lowest", "$80000000", -2147483647 - 1},
    {"hex highest positive", "$7FFFFFFF", 2147483647},
    {"minus hex all ones", "-$FFFFFFFF", 1},
    {"minus hex lowest", "-$80000000", -2147483647 - 1},
    {"hex leading zeros do not count", "$000000001", 1},
    {"hex many leading zeros", "0x0000000000FFFFFFFF", -1},
    {"decimal highest", "2147483647", 2147483647},
    {"decimal lowest", "-2147483648", -2147483647 - 1},
    {"decimal leading zeros at the limit", "0002147483647", 2147483647},
    {"just below the digit guard", "214748364", 214748364},
};

// The literals are split after their escapes because an escape takes in the digits that follow:
// "\xA012" would be a single escape, and "\012" a newline. Texts with a zero byte give their
// length, or the view would end at that byte.
constexpr TextCase kInvalid[] = {
    {"empty", "", std::nullopt},
    {"spaces only", "   ", std::nullopt},
    {"trailing space", "12 ", std::nullopt},
    {"leading tab", "\t12", std::nullopt},
    {"leading no-break space",
     "\xC2\xA0"
     "12",
     std::nullopt},
    {"space after sign", "- 5", std::nullopt},
    {"double sign", "--5", std::nullopt},
    {"plus minus", "+-5", std::nullopt},
    {"lone minus", "-", std::nullopt},
    {"lone plus", "+", std::nullopt},
    {"lone dollar", "$", std::nullopt},
    {"lone 0x", "0x", std::nullopt},
    {"lone x", "x", std::nullopt},
    {"decimal point", "1.5", std::nullopt},
    {"exponent", "1e3", std::nullopt},
    {"trailing letter", "12a", std::nullopt},
    {"inner space", "1 000", std::nullopt},
    {"hex digits without prefix", "1F", std::nullopt},
    {"hex letter beyond F", "$1G", std::nullopt},
    {"double hex prefix", "$0x1", std::nullopt},
    {"sign after prefix", "$-1", std::nullopt},
    {"embedded NUL",
     std::string_view("1\0"
                      "2",
                      3),
     std::nullopt},
    {"leading NUL",
     std::string_view("\0"
                      "12",
                      3),
     std::nullopt},
    {"full-width digit", "\xEF\xBC\x91", std::nullopt},
    {"Arabic-Indic digit", "\xD9\xA1", std::nullopt},
    {"Cyrillic ha as hex prefix",
     "\xD1\x85"
     "1F",
     std::nullopt},
    {"0o octal", "0o7", std::nullopt},
};

// These rows are well formed and fail on size alone. 4294967296 would wrap to 0 in 32 bits and so
// pass for a number if overflow went unnoticed; 2147483650 is already too large at its ninth
// digit, since 214748365 is more than a tenth of the highest value.
constexpr TextCase kOutOfRange[] = {
    {"one past highest", "2147483648", std::nullopt},
    {"one past lowest", "-2147483649", std::nullopt},
    {"two to the 32", "4294967296", std::nullopt},
    {"ten digits above guard", "2147483650", std::nullopt},
    {"eleven digits", "21474836470", std::nullopt},
    {"hex 33 bits", "$100000000", std::nullopt},
    {"minus hex 33 bits", "-$100000000", std::nullopt},
    {"many digits", "99999999999999999999999999999999", std::nullopt},
};

TEST(ParseIntegerText, AcceptsValidTexts) {
  for (const TextCase& row : kValid)
    ExpectParses(row);
}

TEST(ParseIntegerText, RefusesMalformedTexts) {
  for (const TextCase& row : kInvalid)
    ExpectParses(row);
}

TEST(ParseIntegerText, RefusesValuesOutOfRange) {
  for (const TextCase& row : kOutOfRange)
    ExpectParses(row);
}

// A valid number followed by anything at all is no longer a number.
TEST(ParseIntegerText, RefusesValidTextsWithJunkAppended) {
  // Some of this junk is legal elsewhere in a number: "0" followed by "x" makes the prefix 0x with
  // no digits after it, which must be refused too.
  constexpr std::string_view kJunk[] = {" ",        "\t", "x", "-", ".", std::string_view("\0", 1),
                                        "\xC2\xA0", "G"};
  for (const TextCase& row : kValid) {
    for (std::string_view junk : kJunk) {
      const std::string text = std::string(row.text) + std::string(junk);
      EXPECT_EQ(ParseIntegerText(text), std::nullopt) << row.name << ": text " << Visible(text);
    }
  }
}

// Length alone must not decide. A million leading spaces or zeros leave the value as it is, while
// a million zeros after a 1 are digits that count and put it out of range.
TEST(ParseIntegerText, ReadsVeryLongTextsWhole) {
  const std::string spaces(1'000'000, ' ');
  const std::string zeros(1'000'000, '0');
  EXPECT_EQ(ParseIntegerText(spaces + "-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseIntegerText(zeros + "2147483647"), 2147483647);
  EXPECT_EQ(ParseIntegerText(spaces + "-" + zeros + "5"), -5);
  EXPECT_EQ(ParseIntegerText("$" + zeros + "FFFFFFFF"), -1);
  EXPECT_EQ(ParseIntegerText(zeros + "2147483648"), std::nullopt);
  EXPECT_EQ(ParseIntegerText(spaces + "1" + zeros), std::nullopt);
  // The fault is the very last byte, so the text has to be read to its end before it is accepted.
  EXPECT_EQ(ParseIntegerText(zeros + " "), std::nullopt);
}

// Why a text gives no value: nothing typed, no integer written, or an integer
// too long for 32 bits. A long number stays a number only while every byte of it
// is a digit.
struct FaultCase {
  std::string_view name;
  std::string_view text;
  IntegerTextFault fault;
};

// A malformed text is reported as such even if its digits are also too many: 2147483648 is past
// the range, but 2147483648.0 is not an integer. Only spaces count as nothing typed; a lone tab is
// already a wrong text.
constexpr FaultCase kFaults[] = {
    {"empty", "", IntegerTextFault::kEmpty},
    {"one space", " ", IntegerTextFault::kEmpty},
    {"spaces only", "     ", IntegerTextFault::kEmpty},
    {"tab only", "\t", IntegerTextFault::kNotInteger},
    {"lone minus", "-", IntegerTextFault::kNotInteger},
    {"lone prefix", "0x", IntegerTextFault::kNotInteger},
    {"decimal comma", "1,5", IntegerTextFault::kNotInteger},
    {"trailing space", "12 ", IntegerTextFault::kNotInteger},
    {"word", "пять", IntegerTextFault::kNotInteger},
    {"one past highest", "2147483648", IntegerTextFault::kPastRange},
    {"one past lowest", "-2147483649", IntegerTextFault::kPastRange},
    {"plus and one past highest", "+2147483648", IntegerTextFault::kPastRange},
    {"hex 33 bits", "$100000000", IntegerTextFault::kPastRange},
    {"minus hex 33 bits", "-0x100000000", IntegerTextFault::kPastRange},
    {"many digits after spaces", "  123456789012345678901234567890", IntegerTextFault::kPastRange},
    {"many digits, then a letter", "123456789012345678901234567890a",
     IntegerTextFault::kNotInteger},
    {"many digits, then a space", "123456789012345678901234567890 ", IntegerTextFault::kNotInteger},
    {"many hex digits, then G", "$123456789ABCDEF0G", IntegerTextFault::kNotInteger},
    {"past range, then a decimal point", "2147483648.0", IntegerTextFault::kNotInteger},
};

TEST(ReadIntegerText, SaysWhyATextGivesNoValue) {
  for (const FaultCase& row : kFaults) {
    // Both functions are asked about the same text, so that a fault and a value can never be given
    // together.
    EXPECT_EQ(ReadIntegerText(row.text).fault, row.fault)
        << row.name << ": text " << Visible(row.text);
    EXPECT_EQ(ParseIntegerText(row.text), std::nullopt)
        << row.name << ": text " << Visible(row.text);
  }
}

// The value tables above read the same way, each with its own fault.
TEST(ReadIntegerText, AgreesWithTheValueTables) {
  for (const TextCase& row : kValid) {
    const IntegerTextReading reading = ReadIntegerText(row.text);
    EXPECT_EQ(reading.fault, IntegerTextFault::kNone) << row.name;
    EXPECT_EQ(reading.value, row.expected) << row.name;
  }
  // The table mixes empty and malformed texts, which have different faults, so the check asks only
  // that there is one.
  for (const TextCase& row : kInvalid)
    EXPECT_NE(ReadIntegerText(row.text).fault, IntegerTextFault::kNone) << row.name;
  for (const TextCase& row : kOutOfRange) {
    EXPECT_EQ(ReadIntegerText(row.text).fault, IntegerTextFault::kPastRange) << row.name;
    // One letter must change the fault from past range to not an integer, which means reading has
    // to go on after the value has overflowed.
    EXPECT_EQ(ReadIntegerText(std::string(row.text) + "x").fault, IntegerTextFault::kNotInteger)
        << row.name << " with a letter after it";
  }
  // The same rules at a million bytes, where the deciding byte may be the last: the final minus
  // turns a number past the range into no integer.
  const std::string zeros(1'000'000, '0');
  EXPECT_EQ(ReadIntegerText(std::string(1'000'000, ' ')).fault, IntegerTextFault::kEmpty);
  EXPECT_EQ(ReadIntegerText(zeros + "2147483648").fault, IntegerTextFault::kPastRange);
  EXPECT_EQ(ReadIntegerText("1" + zeros).fault, IntegerTextFault::kPastRange);
  EXPECT_EQ(ReadIntegerText("1" + zeros + "-").fault, IntegerTextFault::kNotInteger);
}

// The standard library's conversion is the reference for plain decimal texts,
// over the whole 32-bit range and beyond it on both sides.
void ExpectAgreesWithFromChars(std::int64_t value) {
  const std::string text = std::to_string(value);
  std::int32_t reference = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reference);
  // Outside the range from_chars reports an error and leaves `reference` at 0, so the error must
  // be checked before the number is used. The end pointer confirms that the whole text was read.
  const bool representable = error == std::errc() && end == text.data() + text.size();
  const std::optional<std::int32_t> expected =
      representable ? std::optional<std::int32_t>(reference) : std::nullopt;
  // A failed ASSERT returns from this helper only; the loops that call it carry on with the next
  // value.
  ASSERT_EQ(ParseIntegerText(text), expected) << "text " << text;
  // A plus is put only before texts without a sign, as "+-5" is refused by rule.
  if (value >= 0) {
    ASSERT_EQ(ParseIntegerText("+" + text), expected) << "text +" << text;
  }
  ASSERT_EQ(ParseIntegerText("  " + text), expected) << "text with spaces " << text;
}

TEST(ParseIntegerText, AgreesWithFromCharsAcrossTheRange) {
  // The limits are held in 64 bits because the loops step beyond them on both sides.
  constexpr std::int64_t kLow = -(std::int64_t{1} << 31);
  constexpr std::int64_t kHigh = (std::int64_t{1} << 31) - 1;
  // The step ends in 9, so the last digit of the values runs through all ten digits while the
  // sweep stays at well under a million values.
  for (std::int64_t value = kLow - 100'000'000; value <= kHigh + 100'000'000; value += 7'919) {
    ExpectAgreesWithFromChars(value);
  }
  // The sweep can jump over the limits themselves, so every value within 1000 of each limit and of
  // zero is tried here.
  for (std::int64_t edge : {kLow, kHigh, std::int64_t{0}}) {
    for (std::int64_t delta = -1000; delta <= 1000; ++delta)
      ExpectAgreesWithFromChars(edge + delta);
  }
  // Powers of ten and their neighbours change the number of digits, as 999 and 1000 do; the last
  // two values pass each limit by 1, 10, 100 and so on.
  for (std::int64_t step = 1; step < 1'000'000'000'000; step *= 10) {
    for (std::int64_t value : {step, step - 1, -step, -step + 1, kHigh + step, kLow - step}) {
      ExpectAgreesWithFromChars(value);
    }
  }
}

// Hexadecimal texts of every width give the 32-bit pattern of their digits.
TEST(ParseIntegerText, ReadsHexPatternsAsTwosComplement) {
  // The patterns go 0, 1, 4, 13, 40 and on. The counter has 64 bits so that it can exceed
  // 0xFFFFFFFF and end the loop; in 32 bits it would wrap and run forever.
  for (std::uint64_t pattern = 0; pattern <= 0xFFFFFFFFu; pattern = pattern * 3 + 1) {
    char digits[20];
    std::snprintf(digits, sizeof digits, "%llX", static_cast<unsigned long long>(pattern));
    const auto bits = static_cast<std::uint32_t>(pattern);
    const std::string text = std::string("0x") + digits;
    EXPECT_EQ(ParseIntegerText(text), static_cast<std::int32_t>(bits)) << text;
    // The negation is done on the unsigned pattern, where wrapping is defined: for 0xD, 0 - 13 is
    // 0xFFFFFFF3, which reads as -13.
    EXPECT_EQ(ParseIntegerText("-" + text), static_cast<std::int32_t>(0u - bits)) << "-" << text;
  }
}

}  // namespace
