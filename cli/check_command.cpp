#include "cli/check_command.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "cli/csv_answers.h"
#include "cli/descriptor_io.h"
#include "cli/question_lines.h"
#include "cli/system_error_text.h"

int RunCheck(const std::vector<std::string>& texts, ReasonFunction reason, AnswerFormat format) {
  // A reader that goes away before every answer is written is a write error like
  // any other, said in a message, rather than a silent end by signal.
  std::signal(SIGPIPE, SIG_IGN);
  if (texts.empty()) {
    if (const std::optional<std::string> error =
            AnswerLines(STDIN_FILENO, STDOUT_FILENO, reason, format)) {
      ReportError(*error);
      return kInvalidStatus;
    }
    return 0;
  }
  const QueryCheck check = CheckTexts(texts.at(0), texts.at(1), texts.at(2), texts.at(3));
  std::string out;
  int status = kInvalidStatus;
  if (format == AnswerFormat::kCsv) {
    QuestionLine line;
    for (std::size_t i = 0; i < kTextsPerLine; ++i)
      line.texts[i] = texts.at(i);
    line.text_count = kTextsPerLine;
    CsvAnswerWriter csv(reason);
    csv.AppendHeader(out);
    status = csv.AppendRow(out, line, check);
  } else {
    status = AppendAnswer(out, check, reason);
  }
  if (!WriteAll(STDOUT_FILENO, out)) {
    ReportError("Не удалось записать ответ: " + SystemErrorText(errno) + ".");
    return kInvalidStatus;
  }
  return status;
}
