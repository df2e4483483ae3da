/*
 * Collects the questions of a class file instead of answering them. Each line passes through the
 * header's columns, if the first line names them, and then through the same check as a typed
 * question; what passes is stored with its line number, and what fails becomes a refusal sentence.
 * ReadClassFile chooses the descriptor, and ReadClassFileQuestions adds the reporting a command
 * needs. Only a reading error, an unopened file or too many questions fails the whole file.
 */
#include "cli/class_questions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "cli/answer.h"
#include "cli/descriptor_io.h"
#include "cli/header_row.h"
#include "cli/line_reader.h"
#include "cli/system_error_text.h"
#include "logic/query_check.h"

namespace {

// The query of the line's texts, checked as `check` checks them, or none with
// `why` the reason, as `check --explain` says it.
std::optional<PointQuery> QueryOfLine(const QuestionLine& question, std::string& why) {
  if (question.too_long) {
    why = kLongLineReason;
    return std::nullopt;
  }
  if (question.text_count > kTextsPerLine) {
    why = kExtraTextsReason;
    return std::nullopt;
  }
  const QueryCheck check =
      CheckTexts(question.texts[0], question.texts[1], question.texts[2], question.texts[3]);
  if (!check.query)
    why = ExplainRefusal(check);
  return check.query;
}

QString TextOf(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

}  // namespace

std::optional<std::string> ReadClassQuestions(int input_fd, ClassFile& file) {
  int line_number = 0;
  std::optional<ClassColumns> columns;
  bool too_many = false;
  const auto read_line = [&](const QuestionLine& line) {
    // Counted before any return, so that the header, empty lines and refused ones keep the later
    // numbers equal to the file's own.
    ++line_number;
    if (too_many)
      return;
    if (line_number == 1) {
      columns = ReadHeaderRow(line);
      if (columns)
        return;
    }
    if (!line.too_long && line.text_count == 0)
      return;
    if (columns && RowAsksNothing(line, *columns))
      return;
    const QuestionLine question = columns ? QuestionOfRow(line, *columns) : line;
    std::string why;
    const std::optional<PointQuery> query = QueryOfLine(question, why);
    if (!query) {
      file.refusals.push_back("Строка " + std::to_string(line_number) + ": " + why);
      return;
    }
    // Tested before storing and only for a valid question: 16000 fit, and the next valid one sets
    // the flag. Refused lines do not count toward the limit.
    if (file.questions.size() == kMostClassQuestions) {
      too_many = true;
      return;
    }
    QString name;
    // A row may end before the name column; its pupil then has an empty name, and the question is
    // still kept.
    if (columns && columns->pupil_name && *columns->pupil_name < line.text_count)
      name = TextOf(line.texts[*columns->pupil_name]);
    file.questions.push_back({query->size, query->x, query->y, name, line_number});
  };
  const int read_error = ReadLines(input_fd, read_line, [&] { return !too_many; });
  if (read_error != 0)
    return "Не удалось прочитать вопросы: " + SystemErrorText(read_error) + ".";
  if (too_many)
    return "В файле больше " + std::to_string(kMostClassQuestions) + " вопросов.";
  return std::nullopt;
}

std::optional<std::string> ReadClassFile(const std::string& path, ClassFile& file) {
  if (path == "-")
    return ReadClassQuestions(STDIN_FILENO, file);
  const OwnedDescriptor opened(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (opened.get() < 0)
    return "Файл класса «" + path + "» не открыть: " + SystemErrorText(errno) + ".";
  return ReadClassQuestions(opened.get(), file);
}

std::optional<std::vector<ClassQuestion>> ReadClassFileQuestions(const std::string& path) {
  ClassFile file;
  if (const std::optional<std::string> error = ReadClassFile(path, file)) {
    ReportError(*error);
    return std::nullopt;
  }
  // Refusals do not make the result none: the valid questions are returned even when other lines
  // were refused, and the list may be empty.
  for (const std::string& refusal : file.refusals)
    ReportError(refusal);
  return std::move(file.questions);
}
