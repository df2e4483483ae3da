/*
 * Turns a parsed command line into a PDF, written to a file or to standard output. An output name
 * is checked first, before a class file is read or a point is chosen, so that an unusable one
 * costs no work. The variants then come from the class file or from a seeded choice, and a
 * callback that makes the pages is handed to the writer the target needs. A failure ends the run
 * with kInvalidStatus.
 */
#include "cli/draw/worksheet_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/answer.h"
#include "cli/class_questions.h"
#include "cli/descriptor_io.h"
#include "cli/draw/class_worksheet.h"
#include "cli/draw/offscreen_application.h"
#include "cli/system_error_text.h"
#include "logic/worksheet_points.h"
#include "plot/byte_sink.h"
#include "plot/fonts.h"
#include "plot/picture_file.h"
#include "plot/worksheet_pages.h"

namespace {

int ReportUnwritten(const QString& name, const QString& reason) {
  ReportError(QStringLiteral("Лист не сохранён в файл «%1». %2")
                  .arg(QDir::toNativeSeparators(name), reason)
                  .toStdString());
  return kInvalidStatus;
}

// The variants of the class file's questions, its wrong lines and the
// questions left out said one a line, as check's batch reads the same file.
// Gives nothing, having said why, when the file cannot be read or asks no
// question a sheet can hold.
std::optional<std::vector<WorksheetVariant>> ClassVariants(const std::string& path) {
  const std::optional<std::vector<ClassQuestion>> questions = ReadClassFileQuestions(path);
  if (!questions)
    return std::nullopt;
  ClassWorksheet worksheet = MakeClassWorksheet(*questions);
  // Said before the test for an empty sheet, so that a file whose questions were all left out
  // still gets a reason for each.
  for (const std::string& refusal : worksheet.refusals)
    ReportError(refusal);
  if (worksheet.variants.empty()) {
    ReportError("В файле класса нет ни одного вопроса для листа.");
    return std::nullopt;
  }
  // Without std::move the vector, a member of a local, would be copied.
  return std::move(worksheet.variants);
}

}  // namespace

int RunWorksheet(const CommandLine& command_line) {
  const WorksheetRequest& request = command_line.worksheet;
  const std::string& output = command_line.output;
  const bool to_standard_output = output == "-";
  const QString name = QFile::decodeName(QByteArray::fromStdString(output));
  if (!to_standard_output) {
    if (QFile::encodeName(name).toStdString() != output) {
      return ReportUnwritten(
          QString::fromLocal8Bit(output),
          QStringLiteral("Имя файла — не текст в кодировке системы (UTF-8), а под другим именем "
                         "лист не сохраняется."));
    }
    if (const std::optional<QString> reason = UnusableDocumentTarget(name))
      return ReportUnwritten(name, *reason);
  }

  WorksheetLayout layout;
  layout.large = request.large;
  layout.key = request.key;
  std::vector<WorksheetVariant> variants;
  if (request.class_file) {
    std::optional<std::vector<WorksheetVariant>> asked = ClassVariants(*request.class_file);
    if (!asked)
      return kInvalidStatus;
    variants = std::move(*asked);
  } else {
    // A given seed of 0 counts as given, since its presence is tested and not its value. The
    // layout keeps the seed, so the page writer gets the very one the points were chosen by.
    layout.seed = request.seed ? *request.seed : std::random_device()();
    variants =
        ChooseWorksheetVariants(*layout.seed, request.variants, request.points, request.size);
  }

  const std::unique_ptr<QGuiApplication> app = StartOffscreenApplication();
  InstallFontSubstitutes();
  // Nothing is made yet: the pages come when a writer below calls this. It holds the variants and
  // the layout by reference, so it must run before this function returns.
  const ByteSource worksheet = [&](const ByteSink& sink) {
    return WriteWorksheetPdf(sink, variants, layout);
  };

  if (to_standard_output) {
    // A reader that goes away is a write error, said in a message, rather than a
    // silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const ByteSink standard_output = [](QByteArrayView bytes) {
      return WriteAll(STDOUT_FILENO,
                      std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    };
    // The sink answers true or false, but the source gives an error number, 0 for success.
    if (const int error = worksheet(standard_output)) {
      ReportError("Не удалось записать лист: " + SystemErrorText(error) + ".");
      return kInvalidStatus;
    }
    return 0;
  }
  if (const std::optional<QString> reason = WriteDocument(worksheet, name))
    return ReportUnwritten(name, *reason);
  return 0;
}
