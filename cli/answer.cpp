/*
 * Turns the four texts of a query into one line of output and a status. CheckTexts validates the
 * texts, AppendAnswer decides the point with RegionContains, and refusals are written by
 * AppendRefusal. The reason function also acts as a switch: when it is null the line holds the
 * verdict alone, otherwise a tab and a reason follow. Lines are appended, so what the string
 * already holds stays.
 */
#include "cli/answer.h"

#include <array>

#include "logic/membership.h"
#include "logic/region.h"

QueryCheck CheckTexts(std::string_view scale_text, std::string_view size_text,
                      std::string_view x_text, std::string_view y_text, CauseNaming naming) {
  // Must keep the order of kFields, since one index links a text, its too_long flag and its field.
  std::array texts{scale_text, size_text, x_text, y_text};
  constexpr std::array kFields{QueryField::kScale, QueryField::kSize, QueryField::kX,
                               QueryField::kY};
  std::array<bool, kFields.size()> too_long{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    too_long[i] = texts[i].size() > kLongestFieldText;
    // Checked as empty, a text's one problem is that it is empty, and M·R is not
    // judged without it; that problem is then the text's length.
    if (too_long[i])
      texts[i] = {};
  }
  QueryCheck check = CheckQuery(texts[0], texts[1], texts[2], texts[3], naming);
  // A text that arrived empty has no too_long flag, so its problem keeps the fault CheckQuery gave
  // it.
  for (FieldProblem& problem : check.problems) {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      if (too_long[i] && problem.field == kFields[i])
        problem.fault = FieldFault::kTooLong;
    }
  }
  return check;
}

std::optional<PointQuery> QueryFromTexts(std::string_view scale_text, std::string_view size_text,
                                         std::string_view x_text, std::string_view y_text) {
  return CheckTexts(scale_text, size_text, x_text, y_text, CauseNaming::kNotNamed).query;
}

int AppendAnswer(std::string& out, const QueryCheck& check, ReasonFunction reason) {
  if (!check.query)
    return AppendRefusal(out, reason != nullptr ? ExplainRefusal(check) : std::string(), reason);
  const PointQuery& query = *check.query;
  const bool inside = RegionContains(query.size, query.x, query.y);
  out += VerdictText(inside);
  if (reason != nullptr) {
    out += '\t';
    out += reason(query);
  }
  out += '\n';
  return inside ? kInsideStatus : kOutsideStatus;
}

// Here `reason` is only tested for null, never called: a refusal has no valid query to pass to it.
int AppendRefusal(std::string& out, std::string_view why, ReasonFunction reason) {
  out += kInvalidQueryText;
  if (reason != nullptr) {
    out += '\t';
    out += why;
  }
  out += '\n';
  return kInvalidStatus;
}

std::string MembershipReasonText(const PointQuery& query) {
  return ExplainMembership(query.size, query.x, query.y);
}

// Length is tested first, so a line that is both too long and has extra texts is refused for its
// length.
int AppendLineAnswer(std::string& out, const QuestionLine& line, ReasonFunction reason) {
  if (line.too_long)
    return AppendRefusal(out, kLongLineReason, reason);
  if (line.text_count > kTextsPerLine)
    return AppendRefusal(out, kExtraTextsReason, reason);
  // Only a reason says why a text is no integer.
  const CauseNaming naming = reason != nullptr ? CauseNaming::kNamed : CauseNaming::kNotNamed;
  return AppendAnswer(
      out, CheckTexts(line.texts[0], line.texts[1], line.texts[2], line.texts[3], naming), reason);
}
