#include "cli/draw/draw_command.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "cli/answer.h"
#include "cli/descriptor_io.h"
#include "cli/draw/offscreen_application.h"
#include "cli/system_error_text.h"
#include "plot/bitmap_font.h"
#include "plot/drawing_picture.h"
#include "plot/font_check.h"
#include "plot/fonts.h"
#include "plot/picture_file.h"

namespace {

// Why nothing can be written under the name, before anything is drawn: its
// bytes are no text in the system's encoding (the picture would land under
// another name), or no picture can be saved there (UnusableSaveTarget).
std::optional<QString> UnusableName(const std::string& name) {
  const QString decoded = QFile::decodeName(QByteArray::fromStdString(name));
  if (QFile::encodeName(decoded).toStdString() != name) {
    return QStringLiteral(
        "Имя файла — не текст в кодировке системы (UTF-8), а под другим именем рисунок не "
        "сохраняется.");
  }
  return UnusableSaveTarget(decoded);
}

}  // namespace

int RunDraw(const CommandLine& command_line) {
  const std::vector<std::string>& texts = command_line.texts;
  const std::optional<PointQuery> query =
      QueryFromTexts(texts.at(0), texts.at(1), texts.at(2), texts.at(3));
  if (!query) {
    ReportError(kInvalidQueryText);
    return kInvalidStatus;
  }

  // The plot's font needs a Gui application.
  const std::unique_ptr<QGuiApplication> app = StartOffscreenApplication();

  const std::string& output = command_line.output;
  const bool to_standard_output = output == "-";
  if (!to_standard_output) {
    if (const std::optional<QString> reason = UnusableName(output)) {
      ReportError(QStringLiteral("Рисунок не сохранён в файл «%1». %2")
                      .arg(QString::fromLocal8Bit(output), *reason)
                      .toStdString());
      return kInvalidStatus;
    }
  }

  // The font the window writes its plot labels in.
  InstallFontSubstitutes();
  BitmapFont font = PlotFont(WindowFont());
  const QImage picture = EnlargedPicture(
      SearchDrawing(font, *query, command_line.draw_point ? PointMark::kShown : PointMark::kHidden),
      command_line.picture_scale);

  if (to_standard_output) {
    // A reader that goes away is a write error, said in a message, rather than a
    // silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const QByteArray png = PngData(picture);
    if (!WriteAll(STDOUT_FILENO,
                  std::string_view(png.constData(), static_cast<std::size_t>(png.size())))) {
      ReportError("Не удалось записать рисунок: " + SystemErrorText(errno) + ".");
      return kInvalidStatus;
    }
    return 0;
  }
  const QString name = QFile::decodeName(QByteArray::fromStdString(output));
  if (const std::optional<QString> reason = WritePicture(picture, name)) {
    ReportError(QStringLiteral("Рисунок не сохранён в файл «%1». %2")
                    .arg(QDir::toNativeSeparators(name), *reason)
                    .toStdString());
    return kInvalidStatus;
  }
  return 0;
}
