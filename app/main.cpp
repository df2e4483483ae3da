// Program entry: the command line decides between the window, the practice
// window, the help, and the check, draw and worksheet commands, which need no
// display. Check runs on Qt Core alone, draw and worksheet on the offscreen
// platform.

#include <unistd.h>

#include <QString>
#include <cerrno>
#include <csignal>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/standard_descriptors.h"
#include "app/window.h"
#include "cli/answer.h"
#include "cli/check_command.h"
#include "cli/class_questions.h"
#include "cli/command_line.h"
#include "cli/descriptor_io.h"
#include "cli/draw/draw_command.h"
#include "cli/draw/worksheet_command.h"
#include "cli/solution_command.h"
#include "cli/system_error_text.h"
#include "logic/worksheet_points.h"

namespace {

// The exit status of arguments that make no command.
constexpr int kUsageExitStatus = 2;

int ReportUsageError(const QString& error) {
  ReportError((error + QStringLiteral(" Справка: tochka --help")).toStdString());
  return kUsageExitStatus;
}

// Writes the help or the version; a full disk or a closed output is said, with
// the exit status of any other failure to write.
int PrintText(const QString& text, const char* what) {
  std::signal(SIGPIPE, SIG_IGN);
  if (!WriteAll(STDOUT_FILENO, text.toStdString())) {
    ReportError(std::string("Не удалось вывести ") + what + ": " + SystemErrorText(errno) + ".");
    return kUsageExitStatus;
  }
  return 0;
}

// The questions of a practice round: drawn from the seed given, or from one
// drawn afresh.
std::vector<PracticeQuestion> ChosenPracticeQuestions(const PracticeRequest& request) {
  const std::uint32_t seed = request.seed ? *request.seed : std::random_device()();
  return ChoosePracticeQuestions(seed, request.questions.value_or(kDefaultPracticeQuestions),
                                 request.size);
}

// The questions of the class file, in its order, the points named in turn. Each
// line that asks no valid question is said on stderr and left out; a file that
// cannot be read, or holds no question, gives none.
std::optional<std::vector<PracticeQuestion>> ClassFilePracticeQuestions(const std::string& path) {
  const std::optional<std::vector<ClassQuestion>> asked = ReadClassFileQuestions(path);
  if (!asked)
    return std::nullopt;
  if (asked->empty()) {
    ReportError("В файле класса нет ни одного верного вопроса.");
    return std::nullopt;
  }
  std::vector<PracticeQuestion> questions;
  for (const ClassQuestion& question : *asked) {
    questions.push_back(
        {question.size, question.x, question.y, WorksheetPointName(questions.size())});
  }
  return questions;
}

int RunPracticeCommand(int& argc, char** argv, const CommandLine& line) {
  if (!line.practice.class_file)
    return RunPractice(argc, argv, line, ChosenPracticeQuestions(line.practice));
  std::optional<std::vector<PracticeQuestion>> questions =
      ClassFilePracticeQuestions(*line.practice.class_file);
  if (!questions)
    return kUsageExitStatus;
  return RunPractice(argc, argv, line, std::move(*questions));
}

}  // namespace

int main(int argc, char* argv[]) {
  OpenClosedStandardDescriptors();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (!parsed.error.isEmpty())
    return ReportUsageError(parsed.error);
  const CommandLine& line = parsed.command_line;
  switch (line.command) {
    case Command::kHelp:
      return PrintText(HelpText(), "справку");
    case Command::kVersion:
      return PrintText(VersionText() + u'\n', "версию");
    case Command::kCheck:
      if (line.solution && !line.texts.empty() && line.format == AnswerFormat::kLines)
        return RunSolution(line.texts);
      if (line.solution)
        return RunCheck(line.texts, SolutionReasonText, line.format);
      return RunCheck(line.texts, line.explain ? MembershipReasonText : nullptr, line.format);
    case Command::kDraw:
      return RunDraw(line);
    case Command::kWorksheet:
      return RunWorksheet(line);
    case Command::kPractice: {
      // Qt is given the arguments before the command alone, its own options.
      int qt_argc = 1 + static_cast<int>(line.leading_arguments);
      return RunPracticeCommand(qt_argc, argv, line);
    }
    case Command::kWindow:
      return RunWindow(argc, argv, line);
  }
  return kUsageExitStatus;
}
