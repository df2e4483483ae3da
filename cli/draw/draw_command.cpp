#include "cli/draw/draw_command.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <cstring>
#include <optional>

#include "cli/answer.h"
#include "cli/descriptor_io.h"
#include "plot/bitmap_font.h"
#include "plot/drawing_picture.h"
#include "plot/font_check.h"
#include "plot/fonts.h"
#include "plot/picture_file.h"

namespace {

// Qt's notes on the headless start (no runtime folder, for instance) say nothing
// about the picture; standard error carries only what went wrong with it.
QtMessageHandler qt_messages = nullptr;

void DropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qt_messages != nullptr)
    qt_messages(type, context, text);
}

}  // namespace

int RunDraw(const std::vector<std::string>& texts, const QString& output) {
  const std::optional<PointQuery> query =
      QueryFromTexts(texts.at(0), texts.at(1), texts.at(2), texts.at(3));
  if (!query) {
    ReportError(kInvalidQueryText);
    return kInvalidStatus;
  }

  // The plot's font needs a Gui application; the offscreen platform gives one
  // without a display, whatever the environment names.
  char program[] = "tochka";
  char platform_option[] = "-platform";
  char offscreen[] = "offscreen";
  char* arguments[] = {program, platform_option, offscreen, nullptr};
  int argument_count = 3;
  qt_messages = qInstallMessageHandler(DropQtNotes);
  QGuiApplication app(argument_count, arguments);
  // The font the window writes its plot labels in.
  InstallFontSubstitutes();
  BitmapFont font = PlotFont(WindowFont());
  const QImage picture = SearchDrawing(font, *query);

  if (output == QStringLiteral("-")) {
    const QByteArray png = PngData(picture);
    if (!WriteAll(STDOUT_FILENO,
                  std::string_view(png.constData(), static_cast<std::size_t>(png.size())))) {
      ReportError(std::string("Не удалось записать рисунок: ") + std::strerror(errno));
      return kInvalidStatus;
    }
    return 0;
  }
  if (const std::optional<QString> reason = WritePng(picture, output)) {
    ReportError(QStringLiteral("Рисунок не сохранён в файл «%1». %2")
                    .arg(QDir::toNativeSeparators(output), *reason)
                    .toStdString());
    return kInvalidStatus;
  }
  return 0;
}
