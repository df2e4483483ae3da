/*
 * Builds the verdict and solution, or the refusal, as one text before writing it, so the exit
 * status can also tell of a failed write.
 */
#include "cli/solution_command.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "cli/answer.h"
#include "cli/descriptor_io.h"
#include "cli/system_error_text.h"
#include "logic/region.h"
#include "logic/solution.h"

std::string SolutionReasonText(const PointQuery& query) {
  return SolutionOneLine(SolveRegion(query.size, query.x, query.y));
}

int RunSolution(const std::vector<std::string>& texts) {
  // A write to a closed pipe then fails with EPIPE instead of ending the process, so the error
  // branch below can report it.
  std::signal(SIGPIPE, SIG_IGN);
  // Fewer than four texts make at() throw std::out_of_range.
  const QueryCheck check = CheckTexts(texts.at(0), texts.at(1), texts.at(2), texts.at(3));
  std::string out;
  int status = kInvalidStatus;
  if (check.query) {
    const Solution solution = SolveRegion(check.query->size, check.query->x, check.query->y);
    out = std::string(VerdictText(solution.inside)) + "\n" + SolutionText(solution);
    status = solution.inside ? kInsideStatus : kOutsideStatus;
  } else {
    out = std::string(kInvalidQueryText) + "\n" + ExplainRefusal(check) + "\n";
  }
  if (!WriteAll(STDOUT_FILENO, out)) {
    ReportError("Не удалось записать ответ: " + SystemErrorText(errno) + ".");
    return kInvalidStatus;
  }
  return status;
}
