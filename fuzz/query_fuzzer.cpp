// Fuzzes the point query core (ParseIntegerText, ValidateQuery, CheckQuery, RegionContains)
// against the independent readings of its rules in tests/support/query_oracle.h
// and tests/support/region_oracle.h.
//
// Input layout: the bytes before the first '\n' are the scale text M, those up to
// the second '\n' the size text R, those up to the third the X text; everything
// after the third '\n', further newlines included, is the Y text. Fields that are
// missing are empty texts. The whole input is also read as a single integer text,
// so that newlines inside a number get tried as well.
//
// Any disagreement prints the input and aborts, which libFuzzer records as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "logic/integer_text.h"
#include "logic/query.h"
#include "logic/query_check.h"
#include "logic/region.h"
#include "tests/support/query_oracle.h"
#include "tests/support/region_oracle.h"

namespace {

struct QueryTexts {
  std::string_view scale, size, x, y;
};

// Cuts off the text before the next '\n' and drops the separator from the input.
std::string_view TakeField(std::string_view& input) {
  const std::size_t end = input.find('\n');
  if (end == std::string_view::npos) {
    const std::string_view field = input;
    input = {};
    return field;
  }
  const std::string_view field = input.substr(0, end);
  input.remove_prefix(end + 1);
  return field;
}

QueryTexts SplitInput(std::string_view input) {
  QueryTexts texts;
  texts.scale = TakeField(input);
  texts.size = TakeField(input);
  texts.x = TakeField(input);
  texts.y = input;
  return texts;
}

void PrintText(const char* label, std::string_view text) {
  std::fprintf(stderr, "  %s = \"", label);
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02X", c);
    }
  }
  std::fprintf(stderr, "\" (%zu bytes)\n", text.size());
}

void PrintValue(const char* label, std::optional<std::int32_t> value) {
  if (value) {
    std::fprintf(stderr, "  %s = %d\n", label, static_cast<int>(*value));
  } else {
    std::fprintf(stderr, "  %s = no value\n", label);
  }
}

[[noreturn]] void Disagree(const char* what, std::string_view input) {
  std::fprintf(stderr, "The core and the oracle disagree: %s\n", what);
  const QueryTexts texts = SplitInput(input);
  PrintText("whole input", input);
  PrintText("M", texts.scale);
  PrintText("R", texts.size);
  PrintText("X", texts.x);
  PrintText("Y", texts.y);
  std::abort();
}

void CheckInteger(std::string_view text, std::string_view input) {
  const std::optional<std::int32_t> core = ParseIntegerText(text);
  const std::optional<std::int32_t> oracle = query_oracle::ParseInteger(text);
  if (core != oracle) {
    PrintText("text", text);
    PrintValue("ParseIntegerText", core);
    PrintValue("oracle", oracle);
    Disagree("integer text", input);
  }
}

void CheckRegion(std::int32_t size, std::int32_t x, std::int32_t y, std::string_view input) {
  const bool core = RegionContains(size, x, y);
  if (core != region_oracle::Contains(size, x, y)) {
    std::fprintf(stderr, "  R = %d, X = %d, Y = %d, RegionContains = %d\n", static_cast<int>(size),
                 static_cast<int>(x), static_cast<int>(y), static_cast<int>(core));
    Disagree("region membership", input);
  }
}

void CheckValidation(const QueryTexts& texts, std::string_view input) {
  const std::optional<PointQuery> core = ValidateQuery(texts.scale, texts.size, texts.x, texts.y);
  const std::optional<query_oracle::Query> oracle =
      query_oracle::Validate(texts.scale, texts.size, texts.x, texts.y);
  if (core.has_value() != oracle.has_value()) {
    std::fprintf(stderr, "  ValidateQuery %s, oracle %s\n", core ? "accepts" : "refuses",
                 oracle ? "accepts" : "refuses");
    Disagree("query validity", input);
  }
  if (!core)
    return;
  if (core->scale != oracle->scale || core->size != oracle->size || core->x != oracle->x ||
      core->y != oracle->y) {
    std::fprintf(stderr, "  ValidateQuery gives M=%d R=%d X=%d Y=%d, oracle M=%d R=%d X=%d Y=%d\n",
                 core->scale, core->size, core->x, core->y, oracle->scale, oracle->size, oracle->x,
                 oracle->y);
    Disagree("query values", input);
  }
  CheckRegion(core->size, core->x, core->y, input);
}

// A refusal names a text as unreadable exactly when the oracle cannot read it,
// and has a sentence exactly when it has problems.
void CheckRefusal(const QueryTexts& texts, std::string_view input) {
  const QueryCheck check = CheckQuery(texts.scale, texts.size, texts.x, texts.y);
  if (check.query.has_value() == !check.problems.empty())
    Disagree("a check with both a query and problems, or with neither", input);
  if (ExplainRefusal(check).empty() != check.problems.empty())
    Disagree("a refusal without a sentence, or a sentence without a refusal", input);
  const std::string_view field_texts[] = {texts.scale, texts.size, texts.x, texts.y};
  const QueryField fields[] = {QueryField::kScale, QueryField::kSize, QueryField::kX,
                               QueryField::kY};
  for (std::size_t i = 0; i < 4; ++i) {
    bool named_unreadable = false;
    for (const FieldProblem& problem : check.problems) {
      named_unreadable |= problem.field == fields[i] && IsTextFault(problem.fault);
    }
    if (named_unreadable == query_oracle::ParseInteger(field_texts[i]).has_value()) {
      PrintText("text", field_texts[i]);
      Disagree("which texts the refusal names as no integer", input);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const QueryTexts texts = SplitInput(input);

  CheckInteger(input, input);
  for (std::string_view text : {texts.scale, texts.size, texts.x, texts.y}) {
    CheckInteger(text, input);
  }
  CheckValidation(texts, input);
  CheckRefusal(texts, input);

  // A valid query never has a size beyond 20, so the region is also tried with
  // any size the texts give, which reaches the squares of the 32-bit extremes.
  const std::optional<std::int32_t> size_value = ParseIntegerText(texts.size);
  const std::optional<std::int32_t> x_value = ParseIntegerText(texts.x);
  const std::optional<std::int32_t> y_value = ParseIntegerText(texts.y);
  if (size_value && x_value && y_value && *size_value >= 1) {
    CheckRegion(*size_value, *x_value, *y_value, input);
  }
  return 0;
}
