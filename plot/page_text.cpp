/*
 * Sets wrapped paragraphs, measuring and drawing with the same flags so that both break lines
 * alike.
 */
#include "plot/page_text.h"

#include <algorithm>

namespace {

constexpr int kParagraphFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

QFont PageFont(double points, double resolution, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  // At 72 points to the inch, 12 points on a 300-unit device give 50. Fractions are cut off, and 1
  // is the least pixel size Qt accepts.
  font.setPixelSize(std::max(1, static_cast<int>(points * resolution / 72.0)));
  font.setBold(bold);
  return font;
}

double DrawParagraph(QPainter& painter, const QRectF& box, const QString& text, const QFont& font) {
  // Measuring also sets the painter's font, which drawText relies on.
  const double height = ParagraphHeight(painter, box, text, font);
  painter.drawText(box, kParagraphFlags, text);
  return height;
}

double ParagraphHeight(QPainter& painter, const QRectF& box, const QString& text,
                       const QFont& font) {
  painter.setFont(font);
  return painter.boundingRect(box, kParagraphFlags, text).height();
}
