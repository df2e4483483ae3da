/*
 * Lays out a worksheet as a PDF: it draws one page for each variant and then, if the layout asks
 * for a key, goes through the variants again for the answers. Drawing moves down the page by
 * shrinking a content rectangle from the top, each drawn block giving the height it took. The
 * figure is the exception, as its place depends only on the page and the print size. All measures
 * are millimetres turned into painter units, so the page rectangle must be in those units too.
 */
#include "plot/worksheet_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "logic/membership.h"
#include "logic/region.h"
#include "logic/sentence_text.h"
#include "plot/page_text.h"
#include "plot/pdf_document.h"
#include "plot/region_figure.h"

namespace {

// The painter's units: the PDF writer's resolution, in dots per inch, so that a
// millimetre is a whole-enough number of units for the lines of a table.
constexpr int kResolution = 1200;

// An inch is 25.4 mm, so Mm(25.4) gives 1200 units and the 15 mm margin about 709.
double Mm(double millimetres) {
  return millimetres * kResolution / 25.4;
}

constexpr double kMarginMm = 15.0;

QFont TextFont(double points, bool bold = false) {
  return PageFont(points, kResolution, bold);
}

// The base from which the other sizes are derived: titles add 4 points (16, or 20 in large print),
// the key's text takes off 1 and the figure's font 2.
double BodyPoints(bool large) {
  return large ? 16.0 : 12.0;
}

// The three texts go to one arg() call, which replaces all the places in a single pass, so a
// percent sign in a point's name is not taken for a place to fill.
QString PointText(const WorksheetPoint& point) {
  return QStringLiteral("%1(%2; %3)")
      .arg(QString::fromStdString(point.name), QString::fromStdString(SignedNumberText(point.x)),
           QString::fromStdString(SignedNumberText(point.y)));
}

QRectF Content(const QRectF& page) {
  return page.adjusted(Mm(kMarginMm), Mm(kMarginMm), -Mm(kMarginMm), -Mm(kMarginMm));
}

// The number the sheet was made from, small in the bottom corner.
void DrawSeed(QPainter& painter, const QRectF& page, std::optional<std::uint32_t> seed) {
  // Tests whether there is a number, not its value, so a sheet made from 0 still shows it.
  if (!seed)
    return;
  painter.setFont(TextFont(8));
  const QRectF content = Content(page);
  // The box starts where the content ends, so the number stands in the bottom margin, 8 mm of its
  // 15, clear of the text and the table.
  painter.drawText(QRectF(content.left(), content.bottom(), content.width(), Mm(8)),
                   Qt::AlignRight | Qt::AlignTop, QStringLiteral("Лист %1").arg(*seed));
}

// The lines for the pupil's name, class and date; a pupil's own variant
// carries the name.
double DrawHeader(QPainter& painter, const QRectF& content, const WorksheetVariant& variant,
                  bool large) {
  const QFont font = TextFont(BodyPoints(large));
  const QString name =
      variant.pupil.empty()
          ? QStringLiteral("Фамилия, имя ______________________________")
          : QStringLiteral("Фамилия, имя: ") + QString::fromStdString(variant.pupil);
  const QString lines = name + QStringLiteral("   Класс ________   Дата ____________");
  return DrawParagraph(painter, content, lines, font) + Mm(large ? 6 : 4);
}

// The answers' table: the points' names in the upper row, an empty cell under
// each, as many columns to a row of the table as fit.
double DrawAnswerTable(QPainter& painter, const QRectF& box, const WorksheetVariant& variant,
                       bool large) {
  const QFont font = TextFont(BodyPoints(large));
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const QString caption = QStringLiteral("Ответ");
  const double caption_width = metrics.horizontalAdvance(caption) + Mm(4);
  const double cell_width = Mm(20);
  const double row_height = Mm(large ? 13 : 9);
  // At least one column, since a step of 0 would keep the loop below from ever advancing. For
  // example, a box 180 mm wide with a 20 mm caption column takes (180 - 20) / 20 = 8 points to a
  // row.
  const auto per_row = std::max<std::size_t>(
      1, static_cast<std::size_t>((box.width() - caption_width) / cell_width));
  painter.setPen(QPen(Qt::black, Mm(0.25)));
  double top = box.top();
  for (std::size_t first = 0; first < variant.points.size(); first += per_row) {
    // The last row takes what is left: 10 points at 8 to a row give rows of 8 and 2.
    const std::size_t count = std::min(per_row, variant.points.size() - first);
    const QRectF names(box.left(), top, caption_width, row_height);
    const QRectF answers = names.translated(0, row_height);
    painter.drawRect(names);
    painter.drawRect(answers);
    painter.drawText(names, Qt::AlignCenter, QStringLiteral("Точка"));
    painter.drawText(answers, Qt::AlignCenter, caption);
    for (std::size_t i = 0; i < count; ++i) {
      const QRectF name_cell(names.right() + static_cast<double>(i) * cell_width, top, cell_width,
                             row_height);
      painter.drawRect(name_cell);
      painter.drawRect(name_cell.translated(0, row_height));
      painter.drawText(name_cell, Qt::AlignCenter,
                       QString::fromStdString(variant.points[first + i].name));
    }
    top += 2 * row_height + Mm(4);
  }
  return top - box.top();
}

void DrawVariantPage(QPainter& painter, const QRectF& page, const WorksheetVariant& variant,
                     const WorksheetLayout& layout) {
  const bool large = layout.large;
  QRectF content = Content(page);
  // Moving only the top keeps the bottom margin in place, so the rectangle is always the space
  // still free.
  content.setTop(content.top() + DrawHeader(painter, content, variant, large));
  const QFont title = TextFont(BodyPoints(large) + 4, true);
  const QFont body = TextFont(BodyPoints(large));
  content.setTop(
      content.top() +
      DrawParagraph(painter, content, QStringLiteral("Вариант %1").arg(variant.number), title) +
      Mm(2));
  const QString task =
      QStringLiteral(
          "Принадлежит ли точка области? Отметьте точки на рисунке и запишите ответ.\n"
          "Область заштрихована, R = %1, 1 клетка — 1 единица. Сплошные линии границы "
          "принадлежат области, пунктирные — нет; светлый кружок — точка не принадлежит.")
          .arg(variant.size);
  DrawParagraph(painter, content, task, body);

  // Taken from the whole page and not from the space left, so a longer header or task does not
  // move the figure; the text above has to fit in the room kept for it.
  const QRectF figure = WorksheetFigureArea(page, large);
  painter.setFont(TextFont(BodyPoints(large) - 2));
  // In large print the figure's labels grow as the text does.
  DrawRegionFigure(painter, figure, variant.size, std::nullopt, FigureStyle::kPrint,
                   BodyPoints(large) / BodyPoints(false));

  QStringList names;
  for (const WorksheetPoint& point : variant.points)
    names << PointText(point);
  // The height is chosen so that this box ends exactly at the content's bottom, after a gap of 4
  // mm under the figure.
  QRectF below(content.left(), figure.bottom() + Mm(4), content.width(),
               content.bottom() - figure.bottom() - Mm(4));
  below.setTop(below.top() +
               DrawParagraph(painter, below,
                             QStringLiteral("Точки: ") + names.join(QStringLiteral(",   ")), body) +
               Mm(4));
  DrawAnswerTable(painter, below, variant, large);
  DrawSeed(painter, page, layout.seed);
}

// The key of one variant, starting a new page; a paragraph that no longer fits
// goes on to the next page.
void DrawKeyPages(QPdfWriter& writer, QPainter& painter, const QRectF& page,
                  const WorksheetVariant& variant, const WorksheetLayout& layout) {
  const QFont title = TextFont(BodyPoints(layout.large) + 4, true);
  const QFont body = TextFont(BodyPoints(layout.large) - 1);
  QRectF content = Content(page);
  QString heading =
      QStringLiteral("Ответы. Вариант %1, R = %2").arg(variant.number).arg(variant.size);
  // Appended after the arg() calls, so nothing in a pupil's name can be taken for a place to fill.
  if (!variant.pupil.empty())
    heading += QStringLiteral(". ") + QString::fromStdString(variant.pupil);
  content.setTop(content.top() + DrawParagraph(painter, content, heading, title) + Mm(4));
  for (const WorksheetPoint& point : variant.points) {
    // The verdict and its reason are both worked out here from the same size and coordinates, so
    // the key needs no stored answers.
    const QString text =
        QStringLiteral("%1 — %2. %3")
            .arg(PointText(point),
                 QString::fromUtf8(VerdictText(RegionContains(variant.size, point.x, point.y))),
                 QString::fromStdString(ExplainMembership(variant.size, point.x, point.y)));
    // Measured before drawing, with the same font and width. The number goes on the full page
    // first, because after newPage() the painter draws on the next one.
    if (ParagraphHeight(painter, content, text, body) > content.height()) {
      DrawSeed(painter, page, layout.seed);
      writer.newPage();
      content = Content(page);
    }
    content.setTop(content.top() + DrawParagraph(painter, content, text, body) + Mm(3));
  }
  // The loop marks only the pages it leaves, so the last one gets its number here.
  DrawSeed(painter, page, layout.seed);
}

}  // namespace

QRectF WorksheetFigureArea(const QRectF& page, bool large) {
  const QRectF content = Content(page);
  // Below the header, the title and the task, which take up to five lines in
  // large print.
  const double side = Mm(large ? 110 : 115);
  // Centred across the page. With the margin, the figure ends 15 + 40 + 115 = 170 mm from the top,
  // or 15 + 68 + 110 = 193 mm in large print; the points and the table get the rest.
  return QRectF(content.center().x() - side / 2, content.top() + Mm(large ? 68 : 40), side, side);
}

int WriteWorksheetPdf(const ByteSink& sink, const std::vector<WorksheetVariant>& variants,
                      const WorksheetLayout& layout) {
  return WritePdf(sink, QPageSize(QPageSize::A4), kResolution,
                  QStringLiteral("Рабочий лист: принадлежит ли точка области"),
                  [&](QPdfWriter& writer, QPainter& painter) {
                    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
                    bool first = true;
                    for (const WorksheetVariant& variant : variants) {
                      // The PDF writer starts with a page already open, so a new page before the
                      // first variant would leave a blank one in front.
                      if (!first)
                        writer.newPage();
                      first = false;
                      DrawVariantPage(painter, page, variant, layout);
                    }
                    if (layout.key) {
                      // A second pass, so that the keys come after all the variants' pages and can
                      // be kept apart from the pupils' sheets.
                      for (const WorksheetVariant& variant : variants) {
                        writer.newPage();
                        DrawKeyPages(writer, painter, page, variant, layout);
                      }
                    }
                  });
}
