#include "cli/answer.h"

#include "logic/membership.h"
#include "logic/region.h"

std::optional<PointQuery> QueryFromTexts(std::string_view scale_text, std::string_view size_text,
                                         std::string_view x_text, std::string_view y_text) {
  for (const std::string_view text : {scale_text, size_text, x_text, y_text}) {
    if (text.size() > kLongestFieldText)
      return std::nullopt;
  }
  return ValidateQuery(scale_text, size_text, x_text, y_text);
}

int AppendAnswer(std::string& out, const std::optional<PointQuery>& query, ReasonFunction reason) {
  if (!query) {
    out += kInvalidQueryText;
    out += '\n';
    return kInvalidStatus;
  }
  const bool inside = RegionContains(query->size, query->x, query->y);
  out += VerdictText(inside);
  if (reason != nullptr) {
    out += '\t';
    out += reason(*query);
  }
  out += '\n';
  return inside ? kInsideStatus : kOutsideStatus;
}

std::string MembershipReasonText(const PointQuery& query) {
  return ExplainMembership(query.size, query.x, query.y);
}
