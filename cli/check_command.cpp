#include "cli/check_command.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "cli/batch.h"
#include "cli/descriptor_io.h"

int RunCheck(const std::vector<std::string>& texts, ReasonFunction reason) {
  // A reader that goes away before every answer is written is a write error like
  // any other, said in a message, rather than a silent end by signal.
  std::signal(SIGPIPE, SIG_IGN);
  if (texts.empty()) {
    if (const std::optional<std::string> error = AnswerLines(STDIN_FILENO, STDOUT_FILENO, reason)) {
      ReportError(*error);
      return kInvalidStatus;
    }
    return 0;
  }
  std::string line;
  const int status =
      AppendAnswer(line, CheckTexts(texts.at(0), texts.at(1), texts.at(2), texts.at(3)), reason);
  if (!WriteAll(STDOUT_FILENO, line)) {
    ReportError(std::string("Не удалось записать ответ: ") + std::strerror(errno));
    return kInvalidStatus;
  }
  return status;
}
