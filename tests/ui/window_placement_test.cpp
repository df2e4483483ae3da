// Where the window opens: at its own place where the whole window fits there,
// otherwise at the nearest place where it does, on screens of several sizes,
// scales and panels.

#include <QTest>

#include "tests/support/qt_test_main.h"
#include "ui/window_placement.h"

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWhereItFits_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    // The window's own place (210, 132) and its size 645 x 419.
    QTest::newRow("1920 x 1080 at 100 %") << QRect(0, 0, 1920, 1080) << QPoint(210, 132);
    QTest::newRow("exactly room for it") << QRect(0, 0, 855, 551) << QPoint(210, 132);
    QTest::newRow("one pixel short below") << QRect(0, 0, 855, 550) << QPoint(210, 131);
    QTest::newRow("1920 x 1080 at 200 %") << QRect(0, 0, 960, 540) << QPoint(210, 121);
    QTest::newRow("800 x 600, short on the right") << QRect(0, 0, 800, 600) << QPoint(155, 132);
    QTest::newRow("a panel at the top") << QRect(0, 150, 1024, 618) << QPoint(210, 150);
    QTest::newRow("a panel at the left") << QRect(300, 0, 1620, 1080) << QPoint(300, 132);
    QTest::newRow("a screen right of the first") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 132);
    QTest::newRow("smaller than the window") << QRect(0, 0, 640, 400) << QPoint(0, 0);
    QTest::newRow("smaller, with a panel") << QRect(0, 24, 640, 376) << QPoint(0, 24);
  }
  void opensWhereItFits() {
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    const QSize outer(645, 419);
    const QPoint placed = FittingPosition({210, 132}, outer, available);
    QCOMPARE(placed, expected);
    // Wherever the window fits, it lies wholly on the screen.
    if (available.width() >= outer.width() && available.height() >= outer.height())
      QVERIFY(available.contains(QRect(placed, outer)));
  }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
