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
#include "plot/figure_document.h"
#include "plot/font_check.h"
#include "plot/fonts.h"
#include "plot/picture_file.h"

namespace {

// The vector format the target's name asks for, where the links lead, if any.
std::optional<DocumentFormat> DocumentTarget(const QString& name) {
  return DocumentFormatOfName(SaveTarget(name));
}

// Why nothing can be written under the name, before anything is drawn: its
// bytes are no text in the system's encoding (the picture would land under
// another name), or no picture or document can be saved there
// (UnusableSaveTarget, UnusableDocumentTarget).
std::optional<QString> UnusableName(const std::string& name) {
  const QString decoded = QFile::decodeName(QByteArray::fromStdString(name));
  if (QFile::encodeName(decoded).toStdString() != name) {
    return QStringLiteral(
        "Имя файла — не текст в кодировке системы (UTF-8), а под другим именем рисунок не "
        "сохраняется.");
  }
  if (DocumentTarget(decoded))
    return UnusableDocumentTarget(decoded);
  return UnusableSaveTarget(decoded);
}

}  // namespace

int RunDraw(const CommandLine& command_line) {
  const std::vector<std::string>& texts = command_line.texts;
  // A drawing without its point takes any point: the origin.
  const bool with_point = texts.size() == 4;
  const std::optional<PointQuery> query = QueryFromTexts(
      texts.at(0), texts.at(1), with_point ? texts.at(2) : "0", with_point ? texts.at(3) : "0");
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

  // The fonts the window writes in.
  InstallFontSubstitutes();
  const int factor = command_line.picture_scale;
  const QString name = QFile::decodeName(QByteArray::fromStdString(output));
  const std::optional<DocumentFormat> target =
      to_standard_output ? std::nullopt : DocumentTarget(name);
  const bool document = target.has_value();
  const DocumentFormat format = target.value_or(DocumentFormat::kPdf);
  const std::optional<FigurePoint> point =
      command_line.draw_point ? std::optional(FigurePoint{query->x, query->y, {}}) : std::nullopt;
  QImage picture;
  QByteArray vectors;
  if (command_line.print_figure && document) {
    vectors = FigureDocument(format, query->size, point, factor);
  } else if (command_line.print_figure) {
    picture = FigurePicture(query->size, point, factor);
  } else {
    // The font the window writes its plot labels in.
    BitmapFont font = PlotFont(WindowFont());
    picture = EnlargedPicture(
        SearchDrawing(font, *query,
                      command_line.draw_point ? PointMark::kShown : PointMark::kHidden),
        factor);
    if (document)
      vectors = PictureDocument(format, picture, factor);
  }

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
  const std::optional<QString> reason =
      document ? WriteDocument(vectors, name) : WritePicture(picture, name);
  if (reason) {
    ReportError(QStringLiteral("Рисунок не сохранён в файл «%1». %2")
                    .arg(QDir::toNativeSeparators(name), *reason)
                    .toStdString());
    return kInvalidStatus;
  }
  return 0;
}
