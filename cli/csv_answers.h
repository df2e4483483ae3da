#pragma once

// Answers beside their questions, as a table a spreadsheet opens: check
// --format csv. UTF-8 with a byte-order mark, which spreadsheets need to read
// UTF-8 at all; cells separated by ';', as spreadsheets in Russian separate them
// where ',' is the decimal comma; rows ending in CR LF, and a cell quoted where
// it holds ';', ',', a tab, a quote or a line end, its quotes doubled (RFC 4180).
// A text that a spreadsheet would run as a formula ("=1+1", "@SUM(A1)") is kept a
// text by a leading apostrophe.

#include <optional>
#include <string>

#include "cli/answer.h"
#include "cli/header_row.h"
#include "cli/line_texts.h"

class CsvAnswerWriter {
 public:
  // With a reason function each row has one more cell, the reason.
  explicit CsvAnswerWriter(ReasonFunction reason) : reason_(reason) {}

  // Appends the byte-order mark and the header row: M, R, X and Y, or the
  // header row read and the columns it names; then the answer's column, and
  // beside a pupils' answer column the mark's.
  void AppendHeader(std::string& out, const QuestionLine* header = nullptr,
                    const ClassColumns* columns = nullptr);

  // Appends the row of one line: its texts, the four of a question or those of
  // the header's columns, then the answer to `question` (AppendLineAnswer),
  // the pupil's mark when the header names a pupils' answer column, and, with
  // a reason function, the reason; a line that holds no text is an empty row.
  // A text longer than a field holds is cut at that length and ends in "…";
  // bytes that are not UTF-8 become U+FFFD. Gives the answer's exit status.
  int AppendRow(std::string& out, const QuestionLine& row, const QuestionLine& question);
  int AppendRow(std::string& out, const QuestionLine& line) { return AppendRow(out, line, line); }

  // Appends, when the pupils' answers were marked, the row that sums them up:
  // how many are right of how many were given.
  void AppendSummary(std::string& out) const;

 private:
  // Appends one text as a cell.
  void AppendText(std::string& out, std::string_view text);
  // Appends the mark of a pupil's answer to a question whose answer has the
  // exit status `status`, and counts it.
  void AppendMark(std::string& out, std::string_view pupil_answer, int status);

  ReasonFunction reason_;
  // The columns of a header row, when there is one.
  std::optional<ClassColumns> columns_;
  std::size_t pupil_answers_ = 0;
  std::size_t right_answers_ = 0;
  // The answer as AppendAnswer writes it, split into its cells.
  std::string answer_;
  // A cell made UTF-8, before it is quoted.
  std::string cell_;
};
