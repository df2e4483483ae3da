#pragma once

// The answer to one question asked on the command line: the four texts read as
// the window reads its fields, and the one line the window would show for them.

#include <optional>
#include <string>
#include <string_view>

#include "cli/line_texts.h"
#include "logic/query.h"
#include "logic/query_check.h"

// The four texts checked exactly as CheckQuery checks the window's fields, except
// that a text longer than an input field holds (kLongestFieldText) is refused as
// too long, since the window could not have been given it.
QueryCheck CheckTexts(std::string_view scale_text, std::string_view size_text,
                      std::string_view x_text, std::string_view y_text,
                      CauseNaming naming = CauseNaming::kNamed);

// The query of CheckTexts, or none.
std::optional<PointQuery> QueryFromTexts(std::string_view scale_text, std::string_view size_text,
                                         std::string_view x_text, std::string_view y_text);

// Why a valid point lies where it does, one sentence in UTF-8 without a newline.
// A function rather than a text so that answers without a reason cost nothing.
using ReasonFunction = std::string (*)(const PointQuery& query);

// The reason of the region test, for check --explain.
std::string MembershipReasonText(const PointQuery& query);

// The exit status of an answer, as shell scripts test it: 0 when the point
// belongs, 1 when it does not, 2 when the texts make no query.
inline constexpr int kInsideStatus = 0;
inline constexpr int kOutsideStatus = 1;
inline constexpr int kInvalidStatus = 2;

// Appends the answer to the checked texts to `out` as one line ending in "\n":
// the verdict text, or kInvalidQueryText when they make no query. With a reason
// function, which --explain gives, a valid query's line goes on after a tab with
// its reason, and a refused one's with the refusal's sentence (ExplainRefusal),
// the one the window gives. Returns the answer's exit status.
int AppendAnswer(std::string& out, const QueryCheck& check, ReasonFunction reason);

// Appends the refusal of a question that holds no four texts to check, with `why`
// after a tab when there is a reason function, as AppendAnswer does. Returns
// kInvalidStatus.
int AppendRefusal(std::string& out, std::string_view why, ReasonFunction reason);

// Why a line of more than four texts is refused, for --explain.
inline constexpr std::string_view kExtraTextsReason =
    "В строке больше четырёх значений: нужны только M, R, X и Y.";

// Why a line longer than kLongestLine is refused, for --explain.
inline constexpr std::string_view kLongLineReason = "Строка длиннее 1048576 байт.";

// The answer to one line of a batch: AppendAnswer of the check of its texts,
// those it lacks taken as empty, or, for a line that is too long or holds more
// than four texts, AppendRefusal with kLongLineReason or kExtraTextsReason.
int AppendLineAnswer(std::string& out, const QuestionLine& line, ReasonFunction reason);
