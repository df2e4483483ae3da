// Picking the point with the mouse: which unit point a click on the plot field
// writes into the X and Y fields, when a click does nothing, and the tooltip
// that shows the point beforehand.

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "plot/geometry.h"
#include "plot/unit_point.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"

namespace {

// A client pixel of the window, in the coordinates of the plot field's widget.
QPoint InField(QWidget* field, int x, int y) {
  return QPoint(x, y) - field->pos();
}

}  // namespace

class PointPickTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowDriver> driver_;
  QWidget* field_ = nullptr;

  // Clicks the client pixel as the window receives it, from the pointer's
  // position on the window; the plot field beneath takes the click.
  void ClickAt(int x, int y) {
    QTest::mouseClick(driver_->Window().windowHandle(), Qt::LeftButton, {}, QPoint(x, y));
  }

  // Sends the tooltip request that hovering over the client pixel makes.
  void HoverAt(int x, int y) {
    const QPoint local = InField(field_, x, y);
    QHelpEvent help(QEvent::ToolTip, local, field_->mapToGlobal(local));
    QApplication::sendEvent(field_, &help);
  }

 private slots:
  void init() {
    driver_ = std::make_unique<WindowDriver>();
    field_ = driver_->Find<QWidget>("Pole");
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
  }
  void cleanup() { driver_.reset(); }

  void roundsHalvesAwayFromZero_data() {
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("quotient");
    QTest::newRow("exact") << qint64{40} << qint64{20} << qint64{2};
    QTest::newRow("below a half") << qint64{9} << qint64{20} << qint64{0};
    QTest::newRow("a half") << qint64{10} << qint64{20} << qint64{1};
    QTest::newRow("minus a half") << qint64{-10} << qint64{20} << qint64{-1};
    QTest::newRow("minus below a half") << qint64{-9} << qint64{20} << qint64{0};
    QTest::newRow("one and a half") << qint64{30} << qint64{20} << qint64{2};
    QTest::newRow("minus one and a half") << qint64{-30} << qint64{20} << qint64{-2};
    QTest::newRow("zero") << qint64{0} << qint64{13} << qint64{0};
    QTest::newRow("largest magnitudes")
        << (qint64{1} << 61) - 1 << (qint64{1} << 61) - 1 << qint64{1};
    QTest::newRow("most negative allowed")
        << -((qint64{1} << 61) - 1) << qint64{2} << -(qint64{1} << 60);
  }
  void roundsHalvesAwayFromZero() {
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, quotient);
    QCOMPARE(DivideRoundingHalfAway(numerator, denominator), quotient);
  }

  // Client pixel -> the point written into the fields. The origin is pixel 208;
  // the field's pixels are 8 ... 407 on both axes.
  void clickWritesTheNearestUnitPoint_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("20: origin") << "20" << 208 << 208 << "0"
                                << "0";
    QTest::newRow("20: a unit right and up") << "20" << 228 << 188 << "1"
                                             << "1";
    QTest::newRow("20: just below a half") << "20" << 217 << 199 << "0"
                                           << "0";
    QTest::newRow("20: a half right and up") << "20" << 218 << 198 << "1"
                                             << "1";
    QTest::newRow("20: just below a half left and down") << "20" << 199 << 217 << "0"
                                                         << "0";
    QTest::newRow("20: a half left and down") << "20" << 198 << 218 << "-1"
                                              << "-1";
    QTest::newRow("20: one and a half") << "20" << 238 << 178 << "2"
                                        << "2";
    QTest::newRow("20: minus one and a half") << "20" << 178 << 238 << "-2"
                                              << "-2";
    QTest::newRow("20: top-left corner") << "20" << 8 << 8 << "-10"
                                         << "10";
    QTest::newRow("20: bottom-right corner") << "20" << 407 << 407 << "10"
                                             << "-10";
    QTest::newRow("13: six pixels either way") << "13" << 214 << 202 << "0"
                                               << "0";
    QTest::newRow("13: seven pixels right and up") << "13" << 215 << 201 << "1"
                                                   << "1";
    QTest::newRow("13: seven pixels left and down") << "13" << 201 << 215 << "-1"
                                                    << "-1";
    QTest::newRow("13: nineteen and twenty pixels") << "13" << 227 << 188 << "1"
                                                    << "2";
    QTest::newRow("13: top-left corner") << "13" << 8 << 8 << "-15"
                                         << "15";
    QTest::newRow("13: bottom-right corner") << "13" << 407 << 407 << "15"
                                             << "-15";
    QTest::newRow("10: bottom-left corner") << "10" << 8 << 407 << "-20"
                                            << "-20";
    QTest::newRow("200: anywhere near the origin") << "200" << 307 << 109 << "0"
                                                   << "0";
    QTest::newRow("200: a half") << "200" << 308 << 108 << "1"
                                 << "1";
    QTest::newRow("scale in hexadecimal, $14 = 20") << "$14" << 218 << 198 << "1"
                                                    << "1";
    QTest::newRow("scale after spaces") << "  20" << 198 << 218 << "-1"
                                        << "-1";
  }
  void clickWritesTheNearestUnitPoint() {
    QFETCH(QString, scale);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(QString, x);
    QFETCH(QString, y);
    driver_->Type(scale, QStringLiteral("1"), QStringLiteral("old x"), QStringLiteral("old y"));
    const WindowDriver::Snapshot before = driver_->Take();
    ClickAt(px, py);
    QCOMPARE(driver_->Field("edt_X")->text(), x);
    QCOMPARE(driver_->Field("edt_Y")->text(), y);
    // Nothing but the two fields changes: no search, no drawing, no focus.
    WindowDriver::Snapshot after = driver_->Take();
    after.texts[2] = before.texts[2];
    after.texts[3] = before.texts[3];
    QVERIFY(after == before);

    // The tooltip shows the same point before the click would pick it.
    HoverAt(px, py);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("(%1;%2)").arg(x, y));
  }

  // A click that picks nothing leaves every field as it is. Cases: the scale
  // text, the state to reach first, and where to click. After a refused search
  // nothing is picked, whatever the scale.
  void clickPicksNothing_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("state");  // ready, answered or rejected
    QTest::addColumn<QPoint>("pixel");
    const QPoint inside(150, 150);
    const struct {
      const char* tag;
      const char* scale;
      const char* state;
      QPoint pixel;
    } rows[] = {
        {"empty scale", "", "ready", inside},
        {"scale below 10", "9", "ready", inside},
        {"scale above 200", "201", "ready", inside},
        {"scale not an integer", "2.5", "ready", inside},
        {"scale with a trailing space", "20 ", "ready", inside},
        {"left of the field", "20", "ready", QPoint(7, 150)},
        {"right of the field", "20", "ready", QPoint(408, 150)},
        {"above the field", "20", "ready", QPoint(150, 7)},
        {"below the field", "20", "ready", QPoint(150, 408)},
    };
    for (const auto& row : rows) {
      QTest::newRow(row.tag) << QString::fromUtf8(row.scale) << QString::fromUtf8(row.state)
                             << row.pixel;
    }
  }
  void clickPicksNothing() {
    QFETCH(QString, scale);
    QFETCH(QString, state);
    QFETCH(QPoint, pixel);
    driver_->Type(scale, QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("4"));
    if (state != QStringLiteral("ready"))
      driver_->Click("bt_poisk");
    const WindowDriver::Snapshot before = driver_->Take();
    ClickAt(pixel.x(), pixel.y());
    QVERIFY(driver_->Take() == before);
    // The same pixel reached from a press on the field, released there.
    QTest::mousePress(field_, Qt::LeftButton, {}, InField(field_, 150, 150));
    QTest::mouseRelease(field_, Qt::LeftButton, {}, InField(field_, pixel.x(), pixel.y()));
    QVERIFY(driver_->Take() == before);

    HoverAt(pixel.x(), pixel.y());
    QVERIFY(!QToolTip::isVisible());
  }

  // After an answer or a refusal a click on the plot field starts the next
  // question: the verdict or the refusal goes with its reason, the plot field is
  // the base picture again, the search button is enabled, M and R stay and X and
  // Y are the picked point. The tooltip says so beforehand. The next search
  // answers for that point. The point lies above the error caption, which
  // covers the plot field's middle after a refusal.
  void clickAfterAnOutcomeStartsTheNextQuestion_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("verdict");  // empty: refused
    QTest::newRow("answered") << QStringLiteral("-2") << QStringLiteral("Принадлежит");
    QTest::newRow("refused") << QStringLiteral("x") << QString();
  }
  void clickAfterAnOutcomeStartsTheNextQuestion() {
    QFETCH(QString, x);
    QFETCH(QString, verdict);
    QLineEdit* result = driver_->Field("edt_Rez");
    const WindowDriver::Snapshot base = driver_->Take();
    driver_->Type(QStringLiteral("20"), QStringLiteral("5"), x, QStringLiteral("3"));
    driver_->Click("bt_poisk");
    QCOMPARE(result->text(), verdict);
    QVERIFY(!result->toolTip().isEmpty());
    const WindowDriver::Snapshot outcome = driver_->Take();
    QCOMPARE(outcome.pixels != base.pixels, !verdict.isEmpty());
    QCOMPARE(outcome.caption_visible, verdict.isEmpty());

    HoverAt(228, 148);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral("(1;3) — щелчок начнёт следующий вопрос с этой точкой; масштаб и "
                            "размер останутся."));

    ClickAt(228, 148);
    const WindowDriver::Snapshot next = driver_->Take();
    QVERIFY(next.pixels == base.pixels);
    QCOMPARE(next.texts, (QStringList{"20", "5", "1", "3", ""}));
    QVERIFY(next.search_enabled);
    QVERIFY(!next.caption_visible);
    QCOMPARE(next.focus, outcome.focus);
    QVERIFY(result->toolTip().isEmpty());
    QVERIFY(result->accessibleDescription().isEmpty());
    QVERIFY(driver_->Window().State().CanSearch());

    // Ready again, the tooltip names the point alone.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    HoverAt(228, 148);
    QCOMPARE(QToolTip::text(), QStringLiteral("(1;3)"));

    // (1;3) lies in the ring.
    driver_->Click("bt_poisk");
    QCOMPARE(result->text(), QStringLiteral("Принадлежит"));
    QVERIFY(!driver_->Button("bt_poisk")->isEnabled());
  }

  // A click on the point already in the fields starts the next question all the
  // same, though no text changes.
  void clickOnTheAnsweredPointStartsTheNextQuestion() {
    driver_->Type(QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("1"),
                  QStringLiteral("1"));
    driver_->Click("bt_poisk");
    QVERIFY(!driver_->Window().State().CanSearch());
    ClickAt(228, 188);
    QVERIFY(driver_->Window().State().CanSearch());
    QVERIFY(driver_->Field("edt_Rez")->text().isEmpty());
  }

  // Only the left button picks.
  void otherButtonsPickNothing() {
    driver_->Type(QStringLiteral("20"), QStringLiteral("5"), QString(), QString());
    QTest::mouseClick(field_, Qt::MiddleButton, {}, InField(field_, 228, 188));
    QVERIFY(driver_->Field("edt_X")->text().isEmpty());
    QVERIFY(driver_->Field("edt_Y")->text().isEmpty());
  }

  // An open tooltip follows the pointer.
  void tooltipFollowsThePointer() {
    driver_->Type(QStringLiteral("20"), QString(), QString(), QString());
    HoverAt(228, 188);
    QCOMPARE(QToolTip::text(), QStringLiteral("(1;1)"));
    QTest::mouseMove(driver_->Window().windowHandle(), QPoint(168, 268));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("(-2;-3)"));
  }
};

TOCHKA_WINDOW_TEST_MAIN(PointPickTest)

#include "point_pick_test.moc"
