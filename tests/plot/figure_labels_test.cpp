// Where the figure's labels go: the first place of their list whose box meets
// no obstacle and stays inside the figure, and, when none does, the first that
// stays inside.

#include "plot/figure_labels.h"

#include <QFont>
#include <QObject>
#include <QPainterPath>
#include <QTest>
#include <vector>

#include "tests/support/qt_test_main.h"

// Runs one test body over a table of rows. Qt Test calls the slot ending in _data first, then the
// test slot once per row; each row switches obstacles on or off and gives the index of the place
// that must be chosen.
class FigureLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void placesClearOfObstacles_data();
  void placesClearOfObstacles();
};

void FigureLabelsTest::placesClearOfObstacles_data() {
  // Row values follow the order of these columns, and QFETCH looks them up by name and type, so a
  // change here must reach every row and the test body.
  QTest::addColumn<int>("expected");
  QTest::addColumn<bool>("line_across_first");
  QTest::addColumn<bool>("disc_on_second");
  QTest::addColumn<bool>("box_on_third");
  QTest::addColumn<bool>("first_outside");
  QTest::addRow("nothing in the way: the first") << 0 << false << false << false << false;
  QTest::addRow("a line through the first: the second") << 1 << true << false << false << false;
  QTest::addRow("a line and a circle: the third") << 2 << true << true << false << false;
  QTest::addRow("all in the way: the first") << 0 << true << true << true << false;
  // Index 0 lies outside the figure, so the fallback is index 1, although the disc covers it.
  QTest::addRow("all in the way, the first outside: the second")
      << 1 << true << true << true << true;
  QTest::addRow("the first outside the figure: the second") << 1 << false << false << false << true;
}

void FigureLabelsTest::placesClearOfObstacles() {
  QFETCH(int, expected);
  QFETCH(bool, line_across_first);
  QFETCH(bool, disc_on_second);
  QFETCH(bool, box_on_third);
  QFETCH(bool, first_outside);
  QFont font;
  font.setPixelSize(20);
  const QFontMetricsF metrics(font);
  const QString text = QStringLiteral("−8");
  const QRectF area(0, 0, 400, 400);
  // Three places in a column, far enough apart that no box reaches the next.
  const std::vector<QPointF> places{QPointF(first_outside ? -30 : 100, 100), QPointF(100, 200),
                                    QPointF(100, 300)};
  // Obstacles are aimed at the centre of the label's own box, so they meet it whatever size the
  // font gives the text.
  const auto middle = [&](std::size_t i) {
    return LabelBox({text, places[i]}, metrics, 0).center();
  };
  LabelObstacles obstacles;
  if (line_across_first) {
    QPainterPath line(QPointF(0, middle(0).y()));
    line.lineTo(400, middle(0).y());
    obstacles.AddStroke(line, 2);
  }
  if (disc_on_second)
    obstacles.AddDisc(middle(1), 3);
  // The one-unit box has its top left corner at the third label's centre.
  if (box_on_third)
    obstacles.AddBox(QRectF(middle(2), QSizeF(1, 1)));
  const std::size_t at = static_cast<std::size_t>(expected);
  QCOMPARE(PlaceLabel(text, places, obstacles, area, metrics, 2), places[at]);
}

TOCHKA_PLOT_TEST_MAIN(FigureLabelsTest)

#include "figure_labels_test.moc"
