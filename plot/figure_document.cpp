/*
 * Draws the print figure through one routine for images and vector pages alike, so both show the
 * same drawing. FigurePicture paints it on an image, while the two document functions hand a
 * drawing callback to OnePage, which sets up a PDF or SVG page and returns its bytes. The factor
 * multiplies both the pixel side and the resolution, so the printed size stays the same while the
 * detail grows.
 */
#include "plot/figure_document.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QSvgGenerator>
#include <functional>

#include "plot/drawing_picture.h"
#include "plot/pdf_document.h"

namespace {

const QString kTitle = QStringLiteral("Принадлежит ли точка области");

// A document of one page `width` x `height` picture pixels at 96 · factor dots
// per inch, drawn by `draw` in those pixels.
QByteArray OnePage(DocumentFormat format, int width, int height, int factor,
                   const std::function<void(QPainter&)>& draw) {
  const int resolution = qRound(kScreenDotsPerInch * factor);
  if (format == DocumentFormat::kPdf) {
    // The PDF page is sized in inches: the figure at factor 2 is 800 pixels at 192 dots per inch,
    // 4.17 inches, the same as 400 at 96.
    const QSizeF inches(static_cast<double>(width) / resolution,
                        static_cast<double>(height) / resolution);
    return MakePdf(QPageSize(inches, QPageSize::Inch), resolution, kTitle,
                   [&](QPdfWriter&, QPainter& painter) { draw(painter); });
  }
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(width, height));
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setResolution(resolution);
  generator.setTitle(kTitle);
  QPainter painter(&generator);
  draw(painter);
  // The generator completes the SVG when painting ends, so this has to come before the bytes are
  // returned.
  painter.end();
  return svg;
}

void DrawFigure(QPainter& painter, std::int32_t size, std::optional<FigurePoint> point, int side) {
  const QRectF area(0, 0, side, side);
  // A new QImage starts with uninitialised pixels, so the fill has to cover the whole square
  // first.
  painter.fillRect(area, Qt::white);
  DrawRegionFigure(painter, area, size, point, FigureStyle::kPrint);
}

}  // namespace

std::optional<DocumentFormat> DocumentFormatOfName(const QString& path) {
  // Only the part after the last dot counts: "plot.svg.PDF" gives "pdf".
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("pdf"))
    return DocumentFormat::kPdf;
  if (suffix == QStringLiteral("svg"))
    return DocumentFormat::kSvg;
  return std::nullopt;
}

QImage FigurePicture(std::int32_t size, std::optional<FigurePoint> point, int factor) {
  const int side = kFigureSide * factor;
  QImage picture(side, side, QImage::Format_RGB32);
  {
    // The inner scope ends the painter before the picture is changed and returned.
    QPainter painter(&picture);
    DrawFigure(painter, size, point, side);
  }
  SetScreenResolution(picture, factor);
  return picture;
}

QByteArray FigureDocument(DocumentFormat format, std::int32_t size,
                          std::optional<FigurePoint> point, int factor) {
  const int side = kFigureSide * factor;
  return OnePage(format, side, side, factor,
                 [&](QPainter& painter) { DrawFigure(painter, size, point, side); });
}

QByteArray PictureDocument(DocumentFormat format, const QImage& picture, int factor) {
  return OnePage(format, picture.width(), picture.height(), factor,
                 [&](QPainter& painter) { painter.drawImage(QPointF(0, 0), picture); });
}
