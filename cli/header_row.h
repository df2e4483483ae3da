#pragma once

// A class file's header row: a first line that names its columns, so that the
// questions are read from the columns it names, in any order, and every other
// column, a pupil's name among them, is kept in its place.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/line_texts.h"

struct ClassColumns {
  // The columns of M, R, X and Y, in that order, counted from 0; none for M in
  // a file that does not name it.
  std::array<std::optional<std::size_t>, kTextsPerLine> question{};
  // The column of the pupils' answers («Ответ», «Ответ ученика»), if any.
  std::optional<std::size_t> pupil_answer;
  // The column of the pupils' names («Фамилия», «Имя», «Ученик», «ФИО», …), if
  // any: the first that has such a name.
  std::optional<std::size_t> pupil_name;
  // How many columns the header has.
  std::size_t width = 0;
  // The header's first text, which the header begins with when files joined one
  // after another repeat it further down.
  std::string first_text;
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

// The columns the line names when it is a header row, or none: it names R, X
// and Y once each, and M at most once, in Latin or Cyrillic letters or as
// «Масштаб» and «Размер», in any case, and none of its texts is a number. A file
// of questions about the region alone, such as the practice's results, need not
// name the scale, which only sizes the window's picture.
std::optional<ClassColumns> ReadHeaderRow(const QuestionLine& line);

// Whether a row under the header asks nothing: the summary of a marked table
// read back, or the header again, as files joined one after another repeat it.
// Only a row that begins as the header did is read as a header, so that the
// others cost one comparison.
bool RowAsksNothing(const QuestionLine& row, const ClassColumns& columns);

// The question a row under the header asks: the texts of its M, R, X and Y
// columns, empty where the row is shorter. Without a column of M the question
// is asked at the smallest scale, kSmallestScale, at which every size a
// worksheet or the practice takes is valid.
QuestionLine QuestionOfRow(const QuestionLine& row, const ClassColumns& columns);
