#pragma once

// A class file's header row: a first line that names its columns, so that the
// questions are read from the columns it names, in any order, and every other
// column, a pupil's name among them, is kept in its place.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/line_texts.h"

struct ClassColumns {
  // The columns of M, R, X and Y, in that order, counted from 0; M's only when
  // the header names it.
  std::array<std::size_t, kTextsPerLine> question{};
  // Whether the header names a column of M. Without one, as in the practice
  // window's results, which need no plot, every question is asked at
  // kScaleWithoutColumn.
  bool scale_named = true;
  // The column of the pupils' answers («Ответ», «Ответ ученика»), if any.
  std::optional<std::size_t> pupil_answer;
  // How many columns the header has.
  std::size_t width = 0;
  // Which of them are echoed: all but those the program writes itself («Верный
  // ответ», «Проверка», «Объяснение», «Решение»), which a table read back gets
  // anew.
  std::array<bool, kMostTextsKept> echoed{};
};

// The header of the program's own answer, beside a pupil's answer, of the mark,
// of the reason and of the solution.
inline constexpr std::string_view kRightAnswerColumn = "Верный ответ";
inline constexpr std::string_view kMarkColumn = "Проверка";
inline constexpr std::string_view kReasonColumn = "Объяснение";
inline constexpr std::string_view kSolutionColumn = "Решение";

// The first text of the summary row that ends a marked table; a line that
// starts with it is no question.
inline constexpr std::string_view kSummaryText = "Итого";

// The scale of the questions of a class file without a column of M: the
// smallest, valid with every size up to kLargestRegion / kSmallestScale.
inline constexpr std::string_view kScaleWithoutColumn = "10";

// The columns the line names when it is a header row, or none: it names R, X
// and Y once each, and M once or not at all, in Latin or Cyrillic letters or as
// «Масштаб» and «Размер», in any case, and none of its texts is a number.
std::optional<ClassColumns> ReadHeaderRow(const QuestionLine& line);

// The question a row under the header asks: the texts of its M, R, X and Y
// columns, empty where the row is shorter, and kScaleWithoutColumn for M where
// the header names no column of it.
QuestionLine QuestionOfRow(const QuestionLine& row, const ClassColumns& columns);
