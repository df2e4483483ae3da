/*
 * Lays one answered question down the page as a single column. The top edge of `content` serves as
 * the cursor: each block is drawn there, then the edge drops by the block's height and a gap, so
 * the order of calls is the order on the page.
 */
#include "plot/question_page.h"

#include <QString>
#include <algorithm>

#include "logic/membership.h"
#include "logic/region.h"
#include "logic/sentence_text.h"
#include "logic/solution.h"
#include "plot/page_text.h"
#include "plot/region_figure.h"

void DrawQuestionPage(QPainter& painter, const QRectF& page, double resolution,
                      const PointQuery& query) {
  // Device units per millimetre: at 300 to the inch about 11.8, so the 15 mm margins take about
  // 177 units.
  const double mm = resolution / 25.4;
  QRectF content = page.adjusted(15 * mm, 15 * mm, -15 * mm, -15 * mm);
  const QString title = QStringLiteral("Принадлежит ли точка (%1; %2) области размера R = %3?")
                            .arg(QString::fromStdString(SignedNumberText(query.x)),
                                 QString::fromStdString(SignedNumberText(query.y)))
                            .arg(query.size);
  content.setTop(content.top() +
                 DrawParagraph(painter, content, title, PageFont(16, resolution, true)) + 4 * mm);

  // A page with under 110 mm between its margins shrinks the square to fit.
  const double side = std::min(content.width(), 110 * mm);
  const QRectF figure(content.center().x() - side / 2, content.top(), side, side);
  painter.save();
  // The figure keeps this font's family but sets its own pixel size from its line width.
  painter.setFont(PageFont(10, resolution));
  // The empty name makes the label show the coordinates.
  DrawRegionFigure(painter, figure, query.size, FigurePoint{query.x, query.y, {}},
                   FigureStyle::kPrint);
  painter.restore();
  content.setTop(figure.bottom() + 6 * mm);

  const Solution solution = SolveRegion(query.size, query.x, query.y);
  const QString verdict =
      QStringLiteral("Ответ: %1.").arg(QString::fromUtf8(VerdictText(solution.inside)));
  content.setTop(content.top() +
                 DrawParagraph(painter, content, verdict, PageFont(13, resolution, true)) + 2 * mm);
  const QFont body = PageFont(10, resolution);
  content.setTop(
      content.top() +
      DrawParagraph(painter, content,
                    QString::fromStdString(ExplainMembership(query.size, query.x, query.y)), body) +
      3 * mm);
  // Nothing follows, so the height is dropped.
  DrawParagraph(painter, content, QString::fromStdString(SolutionText(solution)), body);
}
