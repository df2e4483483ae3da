// Where the box that explains an outcome opens: beside the window where the
// screen has room, right, left, below, above, else over the window's
// right-hand side, always whole on the screen where it fits.

#include <QTest>

#include "ui/verdict/beside_window.h"

// Feeds BesideWindow a window, a box and a screen from each data row and compares the corner it
// returns with one worked out by hand. The rows go through the order right, left, below, above,
// over the window, and then the cases where the chosen corner has to be pushed back onto the
// screen. Nothing is shown, so the test runs without an application object.
class BesideWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensBesideTheWindow_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    // The window at its place, 645 x 419 with a frame: 651 x 445 from (210, 132).
    const QRect window(210, 132, 651, 445);
    // Beside this window the box starts at x = 210 + 651 = 861 and below it at y = 132 + 445 =
    // 577.
    const QSize box(400, 160);
    QTest::newRow("room on the right")
        << window << box << QRect(0, 0, 1920, 1080) << QPoint(861, 132);
    // 861 + 400 = 1261, so the box ends exactly at the screen's edge and still counts as fitting.
    QTest::newRow("exactly room on the right")
        << window << box << QRect(0, 0, 1261, 1080) << QPoint(861, 132);
    QTest::newRow("one pixel short on the right, room on the left")
        << QRect(610, 132, 651, 445) << box << QRect(0, 0, 1260, 1080) << QPoint(210, 132);
    QTest::newRow("no room either side, room below")
        << window << box << QRect(0, 0, 1024, 768) << QPoint(210, 577);
    QTest::newRow("exactly room below")
        << window << box << QRect(0, 0, 1024, 737) << QPoint(210, 577);
    // Below, 745 + 160 passes 768; above, 300 - 160 = 140 is still on the screen.
    QTest::newRow("room above only")
        << QRect(210, 300, 651, 445) << box << QRect(0, 0, 1024, 768) << QPoint(210, 140);
    // Left-aligned with the window the box would end at 1100, so it moves back to 1080 - 600 =
    // 480.
    QTest::newRow("below, kept on the screen on the right")
        << QRect(500, 132, 500, 445) << QSize(600, 160) << QRect(0, 0, 1080, 768)
        << QPoint(480, 577);
    // Right edges line up here: 861 - 400 = 461.
    QTest::newRow("no side has room: over the controls")
        << window << box << QRect(0, 0, 960, 540) << QPoint(461, 132);
    QTest::newRow("over the controls, kept on the screen above")
        << QRect(210, -50, 651, 800) << box << QRect(0, 0, 960, 700) << QPoint(461, 0);
    QTest::newRow("a screen right of the first")
        << QRect(1920, 132, 651, 445) << box << QRect(1920, 0, 1280, 1024) << QPoint(2571, 132);
    QTest::newRow("a panel at the top")
        << QRect(210, 10, 651, 445) << box << QRect(0, 30, 1920, 1050) << QPoint(861, 30);
    QTest::newRow("a box wider than the screen keeps its corner on it")
        << QRect(0, 0, 640, 400) << QSize(900, 100) << QRect(0, 0, 640, 400) << QPoint(0, 0);
  }
  void opensBesideTheWindow() {
    QFETCH(QRect, window);
    QFETCH(QSize, box);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    const QPoint placed = BesideWindow(window, box, screen);
    QCOMPARE(placed, expected);
    // A box larger than the screen cannot be contained, so its row checks the corner alone.
    if (box.width() <= screen.width() && box.height() <= screen.height())
      QVERIFY(screen.contains(QRect(placed, box)));
  }
};

QTEST_APPLESS_MAIN(BesideWindowTest)

#include "beside_window_test.moc"
