#include "logic/query_check.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "logic/integer_text.h"
#include "logic/sentence_text.h"

namespace {

// Whether the integer rule reads the text as a number, within the 32-bit range
// or past it.
bool ReadsAsNumber(std::string_view text) {
  const IntegerTextFault fault = ReadIntegerText(text).fault;
  return fault == IntegerTextFault::kNone || fault == IntegerTextFault::kPastRange;
}

// Whether the text holds any of `pieces`.
bool HoldsAny(std::string_view text, std::span<const std::string_view> pieces) {
  return std::any_of(pieces.begin(), pieces.end(), [text](std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
  });
}

// The text with every occurrence of each of `pieces` replaced by `with`.
std::string Replaced(std::string_view text, std::span<const std::string_view> pieces,
                     std::string_view with) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool matched = false;
    for (const std::string_view piece : pieces) {
      if (text.substr(i).starts_with(piece)) {
        out += with;
        i += piece.size();
        matched = true;
        break;
      }
    }
    if (!matched)
      out += text[i++];
  }
  return out;
}

// The blanks that look like a space: the no-break space, the figure space and
// the narrow no-break space.
constexpr std::array<std::string_view, 3> kNoBreakSpaces = {"\u00A0", "\u2007", "\u202F"};
constexpr std::array<std::string_view, 1> kTabs = {"\t"};
constexpr std::array<std::string_view, 1> kSpaces = {" "};
// What a word processor or a copied formula puts where "-" belongs: the minus
// sign, the hyphen and non-breaking hyphen of Unicode, the figure, en and em dashes,
// the small and the full-width hyphen-minus.
constexpr std::array<std::string_view, 8> kDashes = {"\u2212", "\u2010", "\u2011", "\u2012",
                                                     "\u2013", "\u2014", "\uFE63", "\uFF0D"};
// The Cyrillic and Latin letters O, capital and small, as typed for a zero.
constexpr std::array<std::string_view, 4> kLettersO = {"\u041E", "\u043E", "O", "o"};

// The text after its leading spaces, which the integer rule skips.
std::string_view AfterLeadingSpaces(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the text after its leading spaces is a decimal fraction written with
// `separator`: an optional sign, digits, the separator and digits, at least one
// digit on one side.
bool IsDecimalFraction(std::string_view text, char separator) {
  std::string_view rest = AfterLeadingSpaces(text);
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
    rest.remove_prefix(1);
  const std::size_t at = rest.find(separator);
  if (at == std::string_view::npos || rest.size() < 2)
    return false;
  const std::string_view whole = rest.substr(0, at);
  const std::string_view fraction = rest.substr(at + 1);
  return std::all_of(whole.begin(), whole.end(), IsDigit) &&
         std::all_of(fraction.begin(), fraction.end(), IsDigit);
}

std::optional<FieldFault> FaultOf(const IntegerTextReading& reading, std::string_view text,
                                  CauseNaming naming) {
  switch (reading.fault) {
    case IntegerTextFault::kNone:
      break;
    case IntegerTextFault::kEmpty:
      return FieldFault::kEmpty;
    case IntegerTextFault::kNotInteger:
      return naming == CauseNaming::kNamed ? NotIntegerCause(text) : FieldFault::kNotInteger;
    case IntegerTextFault::kPastRange:
      return FieldFault::kPastRange;
  }
  return std::nullopt;
}

// The field as the sentence names it: the window labels M and R by their words,
// «Масштаб» and «Размер», and the command line's help by their letters.
std::string FieldPhrase(QueryField field) {
  switch (field) {
    case QueryField::kScale:
      return "поле масштаба M";
    case QueryField::kSize:
      return "поле размера R";
    case QueryField::kX:
    case QueryField::kY:
      break;
  }
  // The name is copied into a string because a literal and a string_view have no operator+ between
  // them.
  return "поле " + std::string(QueryFieldName(field));
}

// What the sentence says of one problem, starting in lower case.
std::string Clause(const FieldProblem& problem, std::int64_t region_product) {
  const std::string field = FieldPhrase(problem.field);
  switch (problem.fault) {
    case FieldFault::kEmpty:
      return field + " пустое";
    case FieldFault::kNotInteger:
      return "в " + field + " не целое число";
    case FieldFault::kTab:
      return "в " + field + " знак табуляции";
    case FieldFault::kNoBreakSpace:
      return "в " + field + " неразрывный пробел";
    case FieldFault::kDashForMinus:
      return "в " + field + " вместо минуса «-» с клавиатуры стоит тире или знак «−»";
    case FieldFault::kSpaceAfterNumber:
      return "в " + field + " пробел после числа";
    case FieldFault::kSpaceAfterSign:
      return "в " + field + " пробел между знаком и числом";
    case FieldFault::kSpaceInsideNumber:
      return "в " + field + " пробел внутри числа";
    case FieldFault::kDecimalComma:
      return "в " + field + " дробное число с запятой, а нужно целое";
    case FieldFault::kDecimalPoint:
      return "в " + field + " дробное число с точкой, а нужно целое";
    case FieldFault::kLetterOForZero:
      return "в " + field + " буква «О» вместо цифры 0";
    case FieldFault::kPastRange:
      return "число в " + field + " слишком велико по модулю (программа принимает числа от " +
             SignedNumberText(std::numeric_limits<std::int32_t>::min()) + " до " +
             SignedNumberText(std::numeric_limits<std::int32_t>::max()) + ")";
    case FieldFault::kScaleBelowSmallest:
      return "масштаб M меньше " + SignedNumberText(kSmallestScale);
    case FieldFault::kSizeBelowSmallest:
      return "размер R меньше " + SignedNumberText(kSmallestSize);
    case FieldFault::kRegionTooLarge:
      return "произведение M·R" + std::string(kFormulaSpace) + "=" + std::string(kFormulaSpace) +
             SignedNumberText(region_product) + " больше " + SignedNumberText(kLargestRegion);
    case FieldFault::kTooLong:
      return "в " + field + " больше " + std::to_string(kLongestFieldText) + " знаков";
  }
  return {};
}

}  // namespace

QueryCheck CheckQuery(std::string_view scale_text, std::string_view size_text,
                      std::string_view x_text, std::string_view y_text, CauseNaming naming) {
  constexpr std::array kFields{QueryField::kScale, QueryField::kSize, QueryField::kX,
                               QueryField::kY};
  const std::array texts{scale_text, size_text, x_text, y_text};
  const std::array readings{ReadIntegerText(scale_text), ReadIntegerText(size_text),
                            ReadIntegerText(x_text), ReadIntegerText(y_text)};
  const IntegerTextReading& scale = readings[0];
  const IntegerTextReading& size = readings[1];
  const bool pair_read =
      scale.fault == IntegerTextFault::kNone && size.fault == IntegerTextFault::kNone;

  QueryCheck check;
  // Two 32-bit factors always have an exact 64-bit product.
  if (pair_read)
    check.region_product = std::int64_t{scale.value} * std::int64_t{size.value};

  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (const std::optional<FieldFault> fault = FaultOf(readings[i], texts[i], naming))
      check.problems.push_back({kFields[i], *fault});
    if (kFields[i] == QueryField::kScale && scale.fault == IntegerTextFault::kNone) {
      if (scale.value < kSmallestScale)
        check.problems.push_back({QueryField::kScale, FieldFault::kScaleBelowSmallest});
      if (pair_read && check.region_product > kLargestRegion)
        check.problems.push_back({QueryField::kScale, FieldFault::kRegionTooLarge});
    }
    if (kFields[i] == QueryField::kSize && size.fault == IntegerTextFault::kNone &&
        size.value < kSmallestSize) {
      check.problems.push_back({QueryField::kSize, FieldFault::kSizeBelowSmallest});
    }
  }
  if (check.problems.empty())
    check.query = PointQuery{scale.value, size.value, readings[2].value, readings[3].value};
  return check;
}

bool IsTextFault(FieldFault fault) {
  switch (fault) {
    case FieldFault::kScaleBelowSmallest:
    case FieldFault::kSizeBelowSmallest:
    case FieldFault::kRegionTooLarge:
    case FieldFault::kTooLong:
      return false;
    default:
      return true;
  }
}

FieldFault NotIntegerCause(std::string_view text) {
  // Each cause is tried on its own: taken away, does it leave a number? A cause
  // the text does not hold is not tried, so that a long text that is no number
  // for another reason (a batch has many) is not copied for it.
  if (HoldsAny(text, kTabs) && ReadsAsNumber(Replaced(text, kTabs, "")))
    return FieldFault::kTab;
  if (HoldsAny(text, kNoBreakSpaces) && ReadsAsNumber(Replaced(text, kNoBreakSpaces, "")))
    return FieldFault::kNoBreakSpace;
  const std::string_view number = AfterLeadingSpaces(text);
  for (const std::string_view dash : kDashes) {
    if (number.starts_with(dash) && ReadsAsNumber("-" + std::string(number.substr(dash.size()))))
      return FieldFault::kDashForMinus;
  }
  const std::string_view trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
  if (trimmed.size() < text.size() && ReadsAsNumber(trimmed))
    return FieldFault::kSpaceAfterNumber;
  if (number.size() > 1 && (number.front() == '-' || number.front() == '+') && number[1] == ' ' &&
      ReadsAsNumber(std::string(number.substr(0, 1)) +
                    std::string(AfterLeadingSpaces(number.substr(1)))))
    return FieldFault::kSpaceAfterSign;
  if (number.find(' ') != std::string_view::npos && ReadsAsNumber(Replaced(number, kSpaces, "")))
    return FieldFault::kSpaceInsideNumber;
  if (IsDecimalFraction(text, ','))
    return FieldFault::kDecimalComma;
  if (IsDecimalFraction(text, '.'))
    return FieldFault::kDecimalPoint;
  if (HoldsAny(text, kLettersO) && ReadsAsNumber(Replaced(text, kLettersO, "0")))
    return FieldFault::kLetterOForZero;
  return FieldFault::kNotInteger;
}

std::string ExplainRefusal(const QueryCheck& check) {
  std::string sentence;
  for (const FieldProblem& problem : check.problems) {
    if (!sentence.empty())
      sentence += "; ";
    sentence += Clause(problem, check.region_product);
  }
  // Returning here keeps a valid query's explanation empty instead of a lone full stop.
  if (sentence.empty())
    return sentence;
  return CapitalizedFirstLetter(sentence) + ".";
}

std::string_view QueryFieldName(QueryField field) {
  switch (field) {
    case QueryField::kScale:
      return "M";
    case QueryField::kSize:
      return "R";
    case QueryField::kX:
      return "X";
    case QueryField::kY:
      return "Y";
  }
  return {};
}
