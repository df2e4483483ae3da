/*
 * Feeds the four field texts of a query to CheckQuery and compares the faults it finds, and the
 * Russian sentence ExplainRefusal makes of them, with literal expectations. Two tables carry most
 * of the work: one pairs whole queries with their full list of problems, the other tries single
 * texts that almost read as integers. The refusal rows also go through ValidateQuery, which must
 * turn down the same texts. The remaining tests cover accepted queries at the limits, the exact
 * product M·R and the small helpers IsTextFault and QueryFieldName.
 */
#include "logic/query_check.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "logic/query.h"

namespace {

// The formula's spaces are no-break ones, so that "M·R = 250" never breaks.
#define PRODUCT "произведение M·R\u00A0=\u00A0"
// A macro and not a constant, because the rows join it to their neighbours by literal
// concatenation, which works only on string literals. The minus printed here is U+2212, while the
// number texts fed to CheckQuery use the keyboard hyphen.
#define RANGE "(программа принимает числа от −2147483648 до 2147483647)"

using enum QueryField;
using enum FieldFault;

// One refused query with everything expected of it. The views point at string literals, which live
// as long as the program, so a row may be copied or kept without care for lifetime.
struct RefusalCase {
  std::string_view name;
  std::string_view scale, size, x, y;
  // Compared index by index, so the order counts: M, R, X, Y. A too large product is filed under
  // kScale, after M's own limit and before R's. With M and R both -2147483648 that gives
  // kScaleBelowSmallest, kRegionTooLarge, kSizeBelowSmallest.
  std::vector<FieldProblem> problems;
  // The whole sentence, compared exactly. Clauses are joined by "; ", only the first begins with a
  // capital and one full stop ends it. PRODUCT is written in lower case for that reason: it fits a
  // later clause, and rows whose sentence opens with the product spell out the capitalised word.
  std::string_view sentence;
};

// Quotes stand around each text so that a failure message shows an empty field or a trailing
// space, as in Y="3 ", which would otherwise be invisible.
std::string Texts(const RefusalCase& row) {
  return std::string(row.name) + ": M=\"" + std::string(row.scale) + "\" R=\"" +
         std::string(row.size) + "\" X=\"" + std::string(row.x) + "\" Y=\"" + std::string(row.y) +
         "\"";
}

// The table sits in a function because its rows hold vectors and so cannot be compile-time
// constants. It is built on the first call, and the reference stays valid until the program ends.
const std::vector<RefusalCase>& Refusals() {
  static const std::vector<RefusalCase> kRows = {
      // Each field empty; only spaces look empty too.
      {"empty M", "", "5", "1", "1", {{kScale, kEmpty}}, "Поле масштаба M пустое."},
      {"empty R", "20", "", "1", "1", {{kSize, kEmpty}}, "Поле размера R пустое."},
      {"empty X", "20", "5", "", "1", {{kX, kEmpty}}, "Поле X пустое."},
      {"empty Y", "20", "5", "1", "", {{kY, kEmpty}}, "Поле Y пустое."},
      {"spaces only in Y", "20", "5", "1", "   ", {{kY, kEmpty}}, "Поле Y пустое."},
      // Each field not an integer.
      {"M a fraction",
       "1,5",
       "5",
       "1",
       "1",
       {{kScale, kDecimalComma}},
       "В поле масштаба M дробное число с запятой, а нужно целое."},
      {"R a word",
       "20",
       "пять",
       "1",
       "1",
       {{kSize, kNotInteger}},
       "В поле размера R не целое число."},
      {"X a decimal",
       "20",
       "5",
       "1.5",
       "1",
       {{kX, kDecimalPoint}},
       "В поле X дробное число с точкой, а нужно целое."},
      {"Y with a trailing space",
       "20",
       "5",
       "1",
       "3 ",
       {{kY, kSpaceAfterNumber}},
       "В поле Y пробел после числа."},
      {"Y a lone minus", "20", "5", "1", "-", {{kY, kNotInteger}}, "В поле Y не целое число."},
      // Each field past the 32-bit range.
      {"M past the range",
       "2147483648",
       "5",
       "1",
       "1",
       {{kScale, kPastRange}},
       "Число в поле масштаба M слишком велико по модулю " RANGE "."},
      {"R past the range below",
       "20",
       "-2147483649",
       "1",
       "1",
       {{kSize, kPastRange}},
       "Число в поле размера R слишком велико по модулю " RANGE "."},
      {"X a 33-bit hex number",
       "20",
       "5",
       "$100000000",
       "1",
       {{kX, kPastRange}},
       "Число в поле X слишком велико по модулю " RANGE "."},
      {"Y of thirty digits",
       "20",
       "5",
       "1",
       "-123456789012345678901234567890",
       {{kY, kPastRange}},
       "Число в поле Y слишком велико по модулю " RANGE "."},
      // The limits of M and R.
      {"M 9", "9", "5", "1", "1", {{kScale, kScaleBelowSmallest}}, "Масштаб M меньше 10."},
      {"M negative", "-10", "5", "1", "1", {{kScale, kScaleBelowSmallest}}, "Масштаб M меньше 10."},
      {"R 0", "20", "0", "1", "1", {{kSize, kSizeBelowSmallest}}, "Размер R меньше 1."},
      {"R negative with a small product",
       "20",
       "-3",
       "1",
       "1",
       {{kSize, kSizeBelowSmallest}},
       "Размер R меньше 1."},
      {"M·R 201",
       "201",
       "1",
       "1",
       "1",
       {{kScale, kRegionTooLarge}},
       "Произведение M·R\u00A0=\u00A0201 больше 200."},
      {"M·R 210",
       "10",
       "21",
       "1",
       "1",
       {{kScale, kRegionTooLarge}},
       "Произведение M·R\u00A0=\u00A0210 больше 200."},
      {"M·R 250",
       "25",
       "10",
       "1",
       "1",
       {{kScale, kRegionTooLarge}},
       "Произведение M·R\u00A0=\u00A0250 больше 200."},
      // Products that do not fit 32 bits are said exactly.
      {"M·R 2^32",
       "65536",
       "65536",
       "1",
       "1",
       {{kScale, kRegionTooLarge}},
       "Произведение M·R\u00A0=\u00A04294967296 больше 200."},
      {"M·R of the highest",
       "2147483647",
       "2147483647",
       "1",
       "1",
       {{kScale, kRegionTooLarge}},
       "Произведение M·R\u00A0=\u00A04611686014132420609 больше 200."},
      {"M·R of the lowest",
       "-2147483648",
       "-2147483648",
       "1",
       "1",
       {{kScale, kScaleBelowSmallest}, {kScale, kRegionTooLarge}, {kSize, kSizeBelowSmallest}},
       "Масштаб M меньше 10; " PRODUCT "4611686018427387904 больше 200; размер R меньше 1."},
      {"the most problems a check has",
       "-2147483648",
       "-2147483648",
       "x",
       "",
       {{kScale, kScaleBelowSmallest},
        {kScale, kRegionTooLarge},
        {kSize, kSizeBelowSmallest},
        {kX, kNotInteger},
        {kY, kEmpty}},
       "Масштаб M меньше 10; " PRODUCT
       "4611686018427387904 больше 200; размер R меньше 1; в поле X не целое число; поле Y "
       "пустое."},
      {"M·R of hex patterns",
       "$7FFFFFFF",
       "$10000",
       "1",
       "1",
       {{kScale, kRegionTooLarge}},
       "Произведение M·R\u00A0=\u00A0140737488289792 больше 200."},
      // Several wrong at once, in field order.
      {"all four empty",
       "",
       "",
       "",
       "",
       {{kScale, kEmpty}, {kSize, kEmpty}, {kX, kEmpty}, {kY, kEmpty}},
       "Поле масштаба M пустое; поле размера R пустое; поле X пустое; поле Y пустое."},
      {"one fault of each kind",
       "",
       "abc",
       "2147483648",
       "1,5",
       {{kScale, kEmpty}, {kSize, kNotInteger}, {kX, kPastRange}, {kY, kDecimalComma}},
       "Поле масштаба M пустое; в поле размера R не целое число; число в поле X слишком велико по "
       "модулю " RANGE "; в поле Y дробное число с запятой, а нужно целое."},
      {"M small and M·R large",
       "5",
       "50",
       "1",
       "1",
       {{kScale, kScaleBelowSmallest}, {kScale, kRegionTooLarge}},
       "Масштаб M меньше 10; " PRODUCT "250 больше 200."},
      {"M and R both below, X empty",
       "0",
       "0",
       "",
       "7",
       {{kScale, kScaleBelowSmallest}, {kSize, kSizeBelowSmallest}, {kX, kEmpty}},
       "Масштаб M меньше 10; размер R меньше 1; поле X пустое."},
      // The product needs both factors: with one not an integer it is not judged.
      {"R too large for any M, M empty",
       "",
       "300",
       "1",
       "1",
       {{kScale, kEmpty}},
       "Поле масштаба M пустое."},
      {"M too large for any R, R past the range",
       "300",
       "99999999999",
       "1",
       "1",
       {{kSize, kPastRange}},
       "Число в поле размера R слишком велико по модулю " RANGE "."},
      {"M not an integer, R below 1",
       "x",
       "0",
       "1",
       "1",
       {{kScale, kNotInteger}, {kSize, kSizeBelowSmallest}},
       "В поле масштаба M не целое число; размер R меньше 1."},
  };
  return kRows;
}

// Runs each refusal row through the check, the explanation and the validation. A row with a wrong
// number of problems ends the test there, while other mismatches are reported and the loop goes
// on.
TEST(CheckQuery, NamesEveryWrongTextWithItsReason) {
  for (const RefusalCase& row : Refusals()) {
    const QueryCheck check = CheckQuery(row.scale, row.size, row.x, row.y);
    // One problem is enough to leave the query unset; there is no partly filled query beside a
    // list of problems.
    EXPECT_FALSE(check.query.has_value()) << Texts(row);
    // Must stay an ASSERT: the loop below indexes check.problems by the row's count and would read
    // past the end if the check found fewer.
    ASSERT_EQ(check.problems.size(), row.problems.size()) << Texts(row);
    for (std::size_t i = 0; i < row.problems.size(); ++i) {
      EXPECT_EQ(check.problems[i].field, row.problems[i].field) << Texts(row) << ", problem " << i;
      EXPECT_EQ(check.problems[i].fault, row.problems[i].fault) << Texts(row) << ", problem " << i;
    }
    EXPECT_EQ(ExplainRefusal(check), row.sentence) << Texts(row);
    // ValidateQuery is a second way in for the same texts. Asking it here keeps the two from
    // drifting apart, so that a query refused with a reason is never accepted without one.
    EXPECT_EQ(ValidateQuery(row.scale, row.size, row.x, row.y), std::nullopt) << Texts(row);
  }
}

// Texts that look like an integer but are none by the rule, each with the one
// thing that stands in the way named; texts with no such one thing stay "not an
// integer". Each is tried in the X field, and the cause must also be named in
// M's field by its own words.
struct CauseCase {
  std::string_view name;
  std::string_view text;
  // Expected when the text sits in X, with the other three fields valid.
  FieldFault cause;
  // Holds no closing full stop, since the test adds it. Only faults whose sentence starts with "В
  // поле" fit this table: kEmpty and kPastRange are worded "Поле X пустое" and "Число в поле X…",
  // so their rows belong in Refusals.
  std::string_view clause;  // what the sentence says after "В поле X "
};

const CauseCase kCauses[] = {
    // Spaces where the rule takes none.
    {"a space after the number", "12 ", kSpaceAfterNumber, "пробел после числа"},
    {"spaces after a negative number", "  -7   ", kSpaceAfterNumber, "пробел после числа"},
    {"a space between the minus and the number", "- 5", kSpaceAfterSign,
     "пробел между знаком и числом"},
    {"spaces between the plus and the number", "+  5", kSpaceAfterSign,
     "пробел между знаком и числом"},
    {"a space between thousands", "1 000", kSpaceInsideNumber, "пробел внутри числа"},
    {"spaces inside a negative number", "-2 147 483 648", kSpaceInsideNumber,
     "пробел внутри числа"},
    {"a tab before the number", "\t12", kTab, "знак табуляции"},
    {"a tab after the number", "12\t", kTab, "знак табуляции"},
    {"a no-break space before the number", "\u00A012", kNoBreakSpace, "неразрывный пробел"},
    {"a no-break space between thousands", "1\u00A0000", kNoBreakSpace, "неразрывный пробел"},
    {"a narrow no-break space after the number", "12\u202F", kNoBreakSpace, "неразрывный пробел"},
    {"a figure space after the number", "12\u2007", kNoBreakSpace, "неразрывный пробел"},
    // Dashes where the minus belongs, as the program's reasons print it, and as
    // word processors replace it.
    {"the minus sign U+2212", "\u22122", kDashForMinus,
     "вместо минуса «-» с клавиатуры стоит тире или знак «−»"},
    {"the minus sign after spaces", "  \u221210", kDashForMinus,
     "вместо минуса «-» с клавиатуры стоит тире или знак «−»"},
    {"an en dash", "\u20132", kDashForMinus,
     "вместо минуса «-» с клавиатуры стоит тире или знак «−»"},
    {"an em dash", "\u20142", kDashForMinus,
     "вместо минуса «-» с клавиатуры стоит тире или знак «−»"},
    {"a Unicode hyphen", "\u20102", kDashForMinus,
     "вместо минуса «-» с клавиатуры стоит тире или знак «−»"},
    {"a full-width hyphen-minus", "\uFF0D2", kDashForMinus,
     "вместо минуса «-» с клавиатуры стоит тире или знак «−»"},
    // Fractions.
    {"a decimal comma", "1,5", kDecimalComma, "дробное число с запятой, а нужно целое"},
    {"a negative decimal comma", "-0,5", kDecimalComma, "дробное число с запятой, а нужно целое"},
    {"a comma with no fraction", "3,", kDecimalComma, "дробное число с запятой, а нужно целое"},
    {"a decimal point", "2.0", kDecimalPoint, "дробное число с точкой, а нужно целое"},
    {"a point with no whole part", ".5", kDecimalPoint, "дробное число с точкой, а нужно целое"},
    // Letters O typed for zeros.
    {"a Cyrillic capital O", "1\u041E", kLetterOForZero, "буква «О» вместо цифры 0"},
    {"a Cyrillic small o", "2\u043E\u043E", kLetterOForZero, "буква «О» вместо цифры 0"},
    {"a Latin capital O", "-1O", kLetterOForZero, "буква «О» вместо цифры 0"},
    {"a lone Cyrillic O", "\u041E", kLetterOForZero, "буква «О» вместо цифры 0"},
    // Nothing to mend alone: no integer.
    {"a word", "пять", kNotInteger, "не целое число"},
    {"letters", "abc", kNotInteger, "не целое число"},
    {"a lone minus", "-", kNotInteger, "не целое число"},
    {"a lone decimal point", ".", kNotInteger, "не целое число"},
    {"two decimal commas", "1,5,0", kNotInteger, "не целое число"},
    {"a minus sign and a space after", "\u22122 ", kNotInteger, "не целое число"},
    {"an exponent", "1e3", kNotInteger, "не целое число"},
    {"a tab between letters", "a\tb", kNotInteger, "не целое число"},
    {"a letter O among letters", "Ox", kNotInteger, "не целое число"},
};

TEST(CheckQuery, NamesWhatStandsInTheWayOfAnInteger) {
  for (const CauseCase& row : kCauses) {
    // The other texts are valid and 20·5 = 100 is within the limit of 200, so the one problem
    // expected can come only from the text under test.
    const QueryCheck in_x = CheckQuery("20", "5", row.text, "1");
    ASSERT_EQ(in_x.problems.size(), 1U) << row.name;
    EXPECT_EQ(in_x.problems[0].field, kX) << row.name;
    EXPECT_EQ(in_x.problems[0].fault, row.cause) << row.name;
    // Ties the table to IsTextFault: a new cause added to the rows must also count there as a
    // fault of the text.
    EXPECT_TRUE(IsTextFault(row.cause)) << row.name;
    EXPECT_EQ(ExplainRefusal(in_x), "В поле X " + std::string(row.clause) + ".") << row.name;
    // The same text now stands in M. As M gives no integer, there is no product to judge and again
    // just one problem is expected. The sentence differs only in the field's words, "масштаба M"
    // in place of "X".
    const QueryCheck in_scale = CheckQuery(row.text, "5", "1", "1");
    ASSERT_EQ(in_scale.problems.size(), 1U) << row.name;
    EXPECT_EQ(ExplainRefusal(in_scale), "В поле масштаба M " + std::string(row.clause) + ".")
        << row.name;
  }
}

// A text that looks like a number past the range, spaces aside, is named by its
// space; past the range with nothing else wrong, by the range.
TEST(CheckQuery, NamesTheCauseOfANumberPastTheRange) {
  EXPECT_EQ(CheckQuery("20", "5", "99999999999 ", "1").problems[0].fault, kSpaceAfterNumber);
  // After the four hex digits 2212 come eleven nines, so this is a dash before a number far past
  // 32 bits. The dash is named first, as the space is above; the range is blamed only when the
  // text is otherwise well formed.
  EXPECT_EQ(CheckQuery("20", "5", "\u221299999999999", "1").problems[0].fault, kDashForMinus);
  EXPECT_EQ(CheckQuery("20", "5", "99999999999", "1").problems[0].fault, kPastRange);
}

// The limits of M and R are no fault of a text; every fault of reading is.
TEST(IsTextFault, TellsTheTextsFaultsFromTheLimits) {
  // A sample of the reading faults; the causes in kCauses are checked against IsTextFault in their
  // own test. The cast to int lets a failure print the value, as a scoped enum has no stream
  // output of its own.
  for (const FieldFault fault : {kEmpty, kNotInteger, kPastRange, kTab, kLetterOForZero})
    EXPECT_TRUE(IsTextFault(fault)) << static_cast<int>(fault);
  // kTooLong counts with the limits here, although it concerns a text's length: IsTextFault is
  // false for it.
  for (const FieldFault fault :
       {kScaleBelowSmallest, kSizeBelowSmallest, kRegionTooLarge, kTooLong})
    EXPECT_FALSE(IsTextFault(fault)) << static_cast<int>(fault);
}

TEST(CheckQuery, GivesTheExactProductWhenBothFactorsAreIntegers) {
  // X and Y are empty, so the query is refused, yet the product is still given: it depends on M
  // and R alone. It is also given when it breaks the limit, as 250 does, since the refusal
  // sentence quotes it.
  EXPECT_EQ(CheckQuery("25", "10", "", "").region_product, 250);
  // The extremes multiply to -(2^62 - 2^31) = -4611686016279904256, which fits 64 bits. The
  // expectation starts from std::int64_t so that it is not worked out in 32.
  EXPECT_EQ(CheckQuery("-2147483648", "2147483647", "1", "1").region_product,
            -std::int64_t{2147483647} * 2147483648);
  // The sign is kept: the product is neither clamped at zero nor made absolute.
  EXPECT_EQ(CheckQuery("20", "-3", "1", "1").region_product, -60);
}

// The limits are inclusive. 10·20, 200·1 and 20·10 all make exactly 200 and pass, where the
// refusal rows show 201 failing. The fourth row shows spellings the reader takes: $14 is
// hexadecimal 20, spaces may come before a number, and a plus is allowed. The last puts X and Y at
// the two ends of the 32-bit range.
TEST(CheckQuery, AcceptsTheLimitsWithNothingToExplain) {
  struct Valid {
    std::string_view scale, size, x, y;
  };
  for (const Valid& row :
       {Valid{"10", "20", "0", "0"}, Valid{"200", "1", "0", "0"}, Valid{"20", "10", "1", "1"},
        Valid{"$14", " 5", "  -2", "+3"}, Valid{"20", "5", "-2147483648", "2147483647"}}) {
    const QueryCheck check = CheckQuery(row.scale, row.size, row.x, row.y);
    // ASSERT leaves the test at the first refused row, naming M and R in the message.
    ASSERT_TRUE(check.query.has_value()) << "M=" << row.scale << " R=" << row.size;
    EXPECT_TRUE(check.problems.empty()) << "M=" << row.scale << " R=" << row.size;
    // With no problems the explanation is an empty string, without even a full stop.
    EXPECT_EQ(ExplainRefusal(check), "") << "M=" << row.scale << " R=" << row.size;
    EXPECT_LE(check.region_product, 200);
  }
}

// The command line's refusal of a text longer than a field holds, said like the rest.
TEST(ExplainRefusal, SaysATextIsLongerThanAFieldHolds) {
  // Put together by hand with only the problems filled in, so the wording of these two faults must
  // not depend on a query or a product. It also shows that kTooLong takes its place in a joined
  // sentence like the other faults.
  QueryCheck check;
  check.problems = {{kSize, kTooLong}, {kY, kNotInteger}};
  EXPECT_EQ(ExplainRefusal(check),
            "В поле размера R больше 10000 знаков; в поле Y не целое число.");
}

// The bare Latin letters, without the words "масштаба" and "размера" that the refusal sentences
// put before M and R.
TEST(QueryFieldName, NamesTheFieldsByTheirLetters) {
  EXPECT_EQ(QueryFieldName(kScale), "M");
  EXPECT_EQ(QueryFieldName(kSize), "R");
  EXPECT_EQ(QueryFieldName(kX), "X");
  EXPECT_EQ(QueryFieldName(kY), "Y");
}

}  // namespace
