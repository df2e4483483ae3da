/*
 * Runs a drawing callback through Qt's PDF writer into a device that feeds a sink; MakePdf takes
 * the same path with a sink that collects the bytes in memory.
 */
#include "plot/pdf_document.h"

#include <QMarginsF>
#include <QPageLayout>

#include "plot/dateless_pdf_device.h"

int WritePdf(const ByteSink& sink, const QPageSize& page_size, int resolution, const QString& title,
             const PdfDrawing& draw) {
  DatelessPdfDevice device(sink);
  {
    // The painter and then the writer are destroyed at the end of this scope, which completes the
    // document before Finish is called.
    QPdfWriter writer(&device);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(page_size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("tochka"));
    QPainter painter(&writer);
    draw(writer, painter);
  }
  return device.Finish();
}

QByteArray MakePdf(const QPageSize& page_size, int resolution, const QString& title,
                   const PdfDrawing& draw) {
  QByteArray pdf;
  WritePdf(
      [&pdf](QByteArrayView bytes) {
        pdf.append(bytes);
        return true;
      },
      page_size, resolution, title, draw);
  return pdf;
}
