#include "logic/query.h"

#include "logic/query_check.h"

// The query of the same check that explains a refusal, so that the two agree.
std::optional<PointQuery> ValidateQuery(std::string_view scale_text, std::string_view size_text,
                                        std::string_view x_text, std::string_view y_text) {
  return CheckQuery(scale_text, size_text, x_text, y_text, CauseNaming::kNotNamed).query;
}
