// Program entry: the command line decides between the window, the help, and the
// check and draw commands, which need no display. Check runs here, on Qt Core;
// the window and draw run in the module that holds Qt Gui and Widgets.

#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "app/gui_loader.h"
#include "cli/answer.h"
#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/descriptor_io.h"
#include "cli/solution_command.h"
#include "cli/system_error_text.h"
#include "qt_texts/qt_texts.h"

namespace {

// The exit status of arguments that make no command, and of a program whose
// window cannot be loaded.
constexpr int kUsageExitStatus = 2;

// Help and the parser's own messages are Qt's texts, translated once an
// application holds the translation; the usage line names the program "tochka"
// wherever it was started from.
template <typename Use>
void WithTranslatedQtTexts(Use&& use) {
  char program[] = "tochka";
  char* arguments[] = {program, nullptr};
  int argument_count = 1;
  QCoreApplication app(argument_count, arguments);
  InstallRussianQtTexts(app);
  use();
}

int ReportUsageError(const std::vector<std::string>& arguments) {
  WithTranslatedQtTexts([&] {
    // Parsed again, now that Qt's messages read in Russian.
    const QString error = ParseCommandLine(arguments).error;
    ReportError((error + QStringLiteral(" Справка: tochka --help")).toStdString());
  });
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

int ShowHelp() {
  int status = 0;
  WithTranslatedQtTexts([&] { status = PrintText(HelpText(), "справку"); });
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (!parsed.error.isEmpty())
    return ReportUsageError(arguments);
  const CommandLine& line = parsed.command_line;
  switch (line.command) {
    case Command::kHelp:
      return ShowHelp();
    case Command::kVersion:
      return PrintText(VersionText() + u'\n', "версию");
    case Command::kCheck:
      if (line.solution && !line.texts.empty() && line.format == AnswerFormat::kLines)
        return RunSolution(line.texts);
      if (line.solution)
        return RunCheck(line.texts, SolutionReasonText, line.format);
      return RunCheck(line.texts, line.explain ? MembershipReasonText : nullptr, line.format);
    case Command::kDraw:
    case Command::kWindow:
      break;
  }
  const std::optional<GuiModule> gui = LoadGuiModule();
  if (!gui)
    return kUsageExitStatus;
  if (line.command == Command::kDraw)
    return gui->run_draw(&line);
  return gui->run_window(&argc, argv, &line);
}
