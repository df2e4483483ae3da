#pragma once

// The check of the four field texts that says, when they make no query, what is
// wrong with each text: the one evaluation behind the window's refusal, its
// explanation and the command line's, so that none of them can disagree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "logic/query.h"

// The four texts, in the order the window reads them.
enum class QueryField : std::uint8_t { kScale, kSize, kX, kY };

enum class FieldFault : std::uint8_t {
  kEmpty,       // nothing, or only spaces, was typed
  kNotInteger,  // the text is not written as an integer (see logic/integer_text.h)
  // Texts that are no integer by the rule but look like one, each named by what
  // stands in the way; CheckQuery gives one of them in place of kNotInteger
  // where mending that one thing alone would make the text an integer.
  kTab,                 // "\t12", "12\t"
  kNoBreakSpace,        // U+00A0, U+2007 or U+202F anywhere
  kDashForMinus,        // "−2" with U+2212, an en or em dash, a hyphen of Unicode
  kSpaceAfterNumber,    // "12 "
  kSpaceAfterSign,      // "- 5"
  kSpaceInsideNumber,   // "1 000"
  kDecimalComma,        // "1,5"
  kDecimalPoint,        // "1.5"
  kLetterOForZero,      // "1О" with the Cyrillic or Latin letter O
  kPastRange,           // an integer past the 32-bit range
  kScaleBelowSmallest,  // M < kSmallestScale
  kSizeBelowSmallest,   // R < kSmallestSize
  // M·R > kLargestRegion. It concerns the pair M and R, and is listed once, under
  // M, whose field states the rule, right after any fault of M's own.
  kRegionTooLarge,
  // Longer than an input field holds (kLongestFieldText). CheckQuery reads texts
  // of any length and never gives it; the command line, which refuses such a
  // text as one the window could not have been given, puts it in place of the
  // text's own problem.
  kTooLong,
};

// Whether the fault is one of the text itself, that it gives no integer: empty,
// no integer for any reason, or past the 32-bit range.
bool IsTextFault(FieldFault fault);

struct FieldProblem {
  QueryField field;
  FieldFault fault;
};

// The problems of one check, in their order. Each text has at most one, but M,
// which can break both of its limits at once, so there are five at most: they
// are held in place, since a batch of a million questions makes a million checks.
class FieldProblems {
 public:
  static constexpr std::size_t kMost = 5;

  FieldProblems() = default;
  FieldProblems(std::initializer_list<FieldProblem> problems) {
    for (const FieldProblem& problem : problems)
      push_back(problem);
  }

  // Throws std::out_of_range past kMost, which no check reaches.
  void push_back(FieldProblem problem) {
    problems_.at(size_) = problem;
    ++size_;
  }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const FieldProblem& operator[](std::size_t index) const { return problems_.at(index); }
  FieldProblem* begin() { return problems_.data(); }
  FieldProblem* end() { return problems_.data() + size_; }
  const FieldProblem* begin() const { return problems_.data(); }
  const FieldProblem* end() const { return problems_.data() + size_; }

 private:
  std::array<FieldProblem, kMost> problems_{};
  std::size_t size_ = 0;
};

// Every rule the texts break, not only the first: each text that is no integer,
// then, for the texts that are, each limit that does not hold. The product M·R is
// judged only when M and R are both integers, but then whatever M and R are, as
// the validation itself does, so M = 5 and R = 50 break two rules, M < 10 and
// M·R = 250 > 200.
struct QueryCheck {
  std::optional<PointQuery> query;  // the valid query, or none
  FieldProblems problems;           // empty exactly when query has a value; in field order
  std::int64_t region_product = 0;  // exact M·R when both M and R were integers
};

// Whether a check names the cause of a text that is no integer, which only a
// sentence about the refusal needs.
enum class CauseNaming { kNamed, kNotNamed };

// Reads the four texts with ReadIntegerText and judges the limits of logic/query.h
// with the exact product M·R. ValidateQuery is this check's query. A text that is
// no integer is named by its cause (NotIntegerCause), or, with
// CauseNaming::kNotNamed, is kNotInteger whatever its cause.
QueryCheck CheckQuery(std::string_view scale_text, std::string_view size_text,
                      std::string_view x_text, std::string_view y_text,
                      CauseNaming naming = CauseNaming::kNamed);

// Why a text that the integer rule reads as no integer is none, in the terms of
// FieldFault: the first cause, in the order of the enumeration, whose mending
// alone (the spaces or tabs taken out, the dash made "-", the letters O made
// zeros) leaves a text the rule reads as a number, in range or past it; a
// decimal fraction is named as such. kNotInteger for anything else, "abc" or
// "−2 " with two causes at once. Reads each text a few times, whatever its
// length.
FieldFault NotIntegerCause(std::string_view text);

// One Russian sentence in UTF-8 naming each wrong text and why, in a pupil's words,
// the problems in their order: "Поле масштаба M пустое; в поле Y не целое число."
// M and R are named by word and letter, as the window's labels and the command
// line's help name them; a too large M·R is given with its exact product. Empty
// for a valid query. Numbers carry the minus sign U+2212, and no-break spaces hold
// each formula on one line.
std::string ExplainRefusal(const QueryCheck& check);

// The field's letter: "M", "R", "X", "Y"; the sentence names X and Y by it alone.
std::string_view QueryFieldName(QueryField field);
