/*
 * Judges four field texts together and yields either a usable query or the problems that prevent
 * one, and can word those problems as a single sentence. CheckQuery reads the texts first, then
 * walks the fields in a fixed order, so the problems come out already sorted for ExplainRefusal,
 * which turns each into a clause. The product of scale and size travels with the problems, so the
 * sentence quotes the very number that was judged. No state is kept between calls.
 */
#include "logic/query_check.h"

#include <array>
#include <limits>

#include "logic/integer_text.h"
#include "logic/sentence_text.h"

namespace {

std::optional<FieldFault> FaultOf(IntegerTextFault fault) {
  switch (fault) {
    case IntegerTextFault::kNone:
      break;
    case IntegerTextFault::kEmpty:
      return FieldFault::kEmpty;
    case IntegerTextFault::kNotInteger:
      return FieldFault::kNotInteger;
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
  // The phrase begins with "поле", which has the same form as a subject and after "в", so one
  // phrase fits every clause that names the field.
  const std::string field = FieldPhrase(problem.field);
  switch (problem.fault) {
    case FieldFault::kEmpty:
      return field + " пустое";
    case FieldFault::kNotInteger:
      return "в " + field + " не целое число";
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
                      std::string_view x_text, std::string_view y_text) {
  // Shares its index with readings below: both must keep the order M, R, X, Y, or a fault is
  // reported under the wrong field.
  constexpr std::array kFields{QueryField::kScale, QueryField::kSize, QueryField::kX,
                               QueryField::kY};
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
    if (const std::optional<FieldFault> fault = FaultOf(readings[i].fault))
      check.problems.push_back({kFields[i], *fault});
    // Limits are judged only on a text that was read: a refused one carries the value 0, which
    // would otherwise be reported as below the smallest scale too.
    if (kFields[i] == QueryField::kScale && scale.fault == IntegerTextFault::kNone) {
      if (scale.value < kSmallestScale)
        check.problems.push_back({QueryField::kScale, FieldFault::kScaleBelowSmallest});
      // Two negative factors can break this limit as well: M = -20 and R = -20 give 400 > 200, so
      // M gets two problems and R one. With M = 10 and R = -5 the product is -50, and only R is at
      // fault.
      if (pair_read && check.region_product > kLargestRegion)
        check.problems.push_back({QueryField::kScale, FieldFault::kRegionTooLarge});
    }
    if (kFields[i] == QueryField::kSize && size.fault == IntegerTextFault::kNone &&
        size.value < kSmallestSize) {
      check.problems.push_back({QueryField::kSize, FieldFault::kSizeBelowSmallest});
    }
  }
  // No problems means that all four readings succeeded, so none of these values is a refused
  // text's 0.
  if (check.problems.empty())
    check.query = PointQuery{scale.value, size.value, readings[2].value, readings[3].value};
  return check;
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
