#pragma once

// A class file's header row: a first line that names its columns, so that the
// questions are read from the columns it names, in any order, and every other
// column, a pupil's name among them, is kept in its place.

#include <array>
#include <cstddef>
#include <optional>

#include "cli/line_texts.h"

struct ClassColumns {
  // The columns of M, R, X and Y, in that order, counted from 0.
  std::array<std::size_t, kTextsPerLine> question{};
  // How many columns the header has; each row is echoed in as many cells.
  std::size_t width = 0;
};

// The columns the line names when it is a header row, or none: it names M, R,
// X and Y once each, in Latin or Cyrillic letters or as «Масштаб» and «Размер»,
// in any case, and none of its texts is a number.
std::optional<ClassColumns> ReadHeaderRow(const QuestionLine& line);

// The question a row under the header asks: the texts of its M, R, X and Y
// columns, empty where the row is shorter.
QuestionLine QuestionOfRow(const QuestionLine& row, const ClassColumns& columns);
