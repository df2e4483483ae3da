#include "cli/check_command.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "cli/csv_answers.h"
#include "cli/descriptor_io.h"
#include "cli/line_texts.h"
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
  QuestionLine line;
  for (std::size_t i = 0; i < kTextsPerLine; ++i)
    line.texts[i] = texts.at(i);
  line.text_count = kTextsPerLine;
  std::string out;
  int status = kInvalidStatus;
  if (format == AnswerFormat::kCsv) {
    CsvAnswerWriter csv(reason);
    csv.AppendHeader(out);
    status = csv.AppendRow(out, line);
  } else {
    status = AppendLineAnswer(out, line, reason);
  }
  if (!WriteAll(STDOUT_FILENO, out)) {
    ReportError("Не удалось записать ответ: " + SystemErrorText(errno) + ".");
    return kInvalidStatus;
  }
  return status;
}
