#include "plot/pdf_document.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>

namespace {

// Qt's PDF writer dates the file in its information dictionary, the one time
// it writes. The entry is overwritten with spaces, which a PDF reader skips, so
// that every offset of the file stays as it was.
void BlankCreationDate(QByteArray& pdf) {
  const QByteArray key = QByteArrayLiteral("/CreationDate (");
  const qsizetype start = pdf.indexOf(key);
  if (start < 0)
    return;
  const qsizetype end = pdf.indexOf(')', start + key.size());
  if (end < 0)
    return;
  for (qsizetype i = start; i <= end; ++i)
    pdf[i] = ' ';
}

}  // namespace

QByteArray MakePdf(const QPageSize& page_size, int resolution, const QString& title,
                   const std::function<void(QPdfWriter& writer, QPainter& painter)>& draw) {
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(page_size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("tochka"));
    QPainter painter(&writer);
    draw(writer, painter);
  }
  BlankCreationDate(pdf);
  return pdf;
}
