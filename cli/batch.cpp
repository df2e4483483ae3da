/*
 * Takes each input line along one path: the first is tried as a header row, and every later one
 * becomes a question, through the header's columns if there is one or as it stands. Its answer
 * goes into one shared buffer, which flush writes at about a block's size, when ReadLines calls
 * back, and at the end. The first write error stays in write_error, which stops all later writing.
 */
#include "cli/batch.h"

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/csv_answers.h"
#include "cli/descriptor_io.h"
#include "cli/header_row.h"
#include "cli/line_reader.h"
#include "cli/system_error_text.h"

namespace {

// Answers are written in blocks of about this size.
constexpr std::size_t kBlockSize = 64 * 1024;

std::string Reason(const char* what, int error) {
  return std::string(what) + ": " + SystemErrorText(error) + ".";
}

}  // namespace

std::optional<std::string> AnswerLines(int input_fd, int output_fd, ReasonFunction reason,
                                       AnswerFormat format) {
  std::string answers;
  answers.reserve(2 * kBlockSize);
  int write_error = 0;

  const auto flush = [&] {
    // errno is taken straight after the failed write. From then on answers are dropped by the
    // clear below, so the buffer cannot grow while reading winds down.
    if (write_error == 0 && !answers.empty() && !WriteAll(output_fd, answers))
      write_error = errno;
    answers.clear();
  };
  CsvAnswerWriter csv(reason);
  const auto answer_row = [&](const QuestionLine& row, const QuestionLine& question) {
    if (format == AnswerFormat::kCsv)
      csv.AppendRow(answers, row, question);
    else
      AppendLineAnswer(answers, question, reason);
    if (answers.size() >= kBlockSize)
      flush();
  };
  // The first line tells whether the file has a header row, and so what the
  // table's header is.
  bool first_line = true;
  std::optional<ClassColumns> columns;
  const auto answer = [&](const QuestionLine& line) {
    if (first_line) {
      first_line = false;
      columns = ReadHeaderRow(line);
      if (format == AnswerFormat::kCsv)
        csv.AppendHeader(answers, &line, columns ? &*columns : nullptr);
      if (columns)
        return;
    }
    if (columns && RowAsksNothing(line, *columns))
      return;
    if (columns)
      answer_row(line, QuestionOfRow(line, *columns));
    else
      answer_row(line, line);
  };

  // What is answered goes out before more input is waited for.
  const int read_error = ReadLines(input_fd, answer, [&] {
    flush();
    return write_error == 0;
  });
  // A write error is reported ahead of a read error, and neither leaves a summary after an
  // incomplete table.
  if (write_error != 0)
    return Reason("Не удалось записать ответы", write_error);
  if (read_error != 0)
    return Reason("Не удалось прочитать вопросы", read_error);
  // Still true only when no line came at all: an empty input gives a table with its header.
  if (first_line && format == AnswerFormat::kCsv)
    csv.AppendHeader(answers);
  if (format == AnswerFormat::kCsv)
    csv.AppendSummary(answers);
  flush();
  if (write_error != 0)
    return Reason("Не удалось записать ответы", write_error);
  return std::nullopt;
}
