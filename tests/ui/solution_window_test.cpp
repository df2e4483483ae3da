// The «Решение» window, opened by each route after an answer and by none before:
// Ctrl+R from any control, F1 and the entry of the result field's menu. It
// stands beside the main window, off the plot field; its text is the solution of
// the question answered, which it follows to the next answer; Esc closes it, and
// so does «Очистка». Screen readers find the figure, then the text, by name.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "plot/geometry.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"

class SolutionWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowDriver> driver_;

  QWidget* Solution() const {
    return driver_->Window().findChild<QWidget*>(QStringLiteral("solution"));
  }
  QString Text() const {
    return Solution()->findChild<QPlainTextEdit*>(QStringLiteral("solution_text"))->toPlainText();
  }
  void Answer(const char* x, const char* y) const {
    driver_->Type("20", "5", x, y);
    driver_->Click("bt_poisk");
  }
  void OpenByMenu() const {
    QLineEdit* field = driver_->Field("edt_Rez");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Решение")) {
        QVERIFY(action->isEnabled());
        menu->close();
        action->trigger();
        return;
      }
    }
    QFAIL("the result field's menu has no entry «Решение»");
  }

 private slots:
  void init() { driver_ = std::make_unique<WindowDriver>(); }
  void cleanup() { driver_.reset(); }

  void opensByEachRoute_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("Ctrl+R in the X field") << "ctrl-r";
    QTest::newRow("F1 in the result field") << "f1";
    QTest::newRow("the result field's menu") << "menu";
  }
  void opensByEachRoute() {
    QFETCH(QString, route);
    const auto open = [&] {
      if (route == QStringLiteral("ctrl-r")) {
        QTest::keyClick(driver_->Field("edt_X"), Qt::Key_R, Qt::ControlModifier);
      } else if (route == QStringLiteral("f1")) {
        driver_->Field("edt_Rez")->setFocus();
        QTest::keyClick(driver_->Field("edt_Rez"), Qt::Key_F1);
      } else {
        OpenByMenu();
      }
    };
    // Before an answer there is no solution to open.
    driver_->Field("edt_X")->setFocus();
    QTest::keyClick(driver_->Field("edt_X"), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!Solution()->isVisible());

    Answer("3", "0");
    open();
    QTRY_VERIFY(Solution()->isActiveWindow());
    QCOMPARE(Solution()->windowTitle(), QStringLiteral("Решение"));
    for (const QString& line : {
             QStringLiteral("Точка (3; 0), R = 5, R² = 25, R²/4 = 6,25."),
             QStringLiteral("  y > 0: 0 > 0 — неверно"),
             QStringLiteral("Ответ: точка не принадлежит области: ни одна из трёх систем не "
                            "выполнена (в системе II неверно x < 0, в системе I неверно y > 0, в "
                            "системе III неверно x ≤ 0)."),
             QStringLiteral("Граница области:"),
         }) {
      QVERIFY2(Text().split(u'\n').contains(line), qPrintable(line));
    }
    // The text has the focus, to be read, selected and copied by the keyboard.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("solution_text"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!Solution()->isVisible());
    QTRY_VERIFY(driver_->Window().isActiveWindow());
  }

  // Beside the main window and never over its plot field.
  void standsOffThePlotField() {
    Answer("-2", "3");
    QTest::keyClick(driver_->Field("edt_X"), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(Solution()->isVisible());
    const QRect plot(driver_->Window().mapToGlobal(QPoint(kFieldFirst, kFieldFirst)),
                     QSize(kFieldSize, kFieldSize));
    QVERIFY2(
        !Solution()->frameGeometry().intersects(plot),
        qPrintable(QStringLiteral("solution at %1,%2").arg(Solution()->x()).arg(Solution()->y())));
  }

  // An open window follows the next answer; between answers it says it waits,
  // and «Очистка» closes it.
  void followsTheQuestionAndClosesOnClear() {
    Answer("-2", "3");
    QTest::keyClick(driver_->Field("edt_X"), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(Solution()->isVisible());
    QVERIFY(Text().contains(QStringLiteral("выполнена система II.")));

    // A click on the plot field at (0; −5) starts the next question.
    QTest::mouseClick(driver_->Find<QWidget>("Pole"), Qt::LeftButton, {},
                      QPoint(kFieldSize / 2, kFieldSize / 2 + 5 * 20));
    QCOMPARE(driver_->Field("edt_X")->text(), QStringLiteral("0"));
    QCOMPARE(driver_->Field("edt_Y")->text(), QStringLiteral("-5"));
    QVERIFY(Solution()->isVisible());
    QVERIFY(!Text().contains(QStringLiteral("Система II")));
    driver_->Click("bt_poisk");
    QVERIFY(Solution()->isVisible());
    QVERIFY(Text().contains(QStringLiteral("Точка (0; −5), R = 5")));
    QVERIFY(Text().contains(QStringLiteral("выполнена система III.")));

    driver_->Click("bt_clr");
    QVERIFY(!Solution()->isVisible());
  }

  // Screen readers find a window named «Решение» holding the figure, described,
  // and then the text, whose value is the solution.
  void readsInOrder() {
    Answer("1", "-1");
    QTest::keyClick(driver_->Field("edt_X"), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(Solution()->isVisible());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Solution());
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Решение"));
    QCOMPARE(window->childCount(), 2);
    QAccessibleInterface* figure = window->child(0);
    QAccessibleInterface* text = window->child(1);
    QCOMPARE(figure->text(QAccessible::Name), QStringLiteral("Рисунок области"));
    QCOMPARE(figure->role(), QAccessible::Graphic);
    QVERIFY(figure->text(QAccessible::Description).contains(QStringLiteral("Точка (1; −1)")));
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Решение"));
    QAccessibleTextInterface* reading = text->textInterface();
    QVERIFY(reading != nullptr);
    const QString value =
        reading != nullptr ? reading->text(0, reading->characterCount()) : QString();
    QVERIFY(value.contains(QStringLiteral("Ответ: точка не принадлежит области")));
    QVERIFY(value.indexOf(QStringLiteral("Система II")) < value.indexOf(QStringLiteral("Ответ")));
    QVERIFY(value.indexOf(QStringLiteral("Ответ")) < value.indexOf(QStringLiteral("Граница")));
  }
};

TOCHKA_WINDOW_TEST_MAIN(SolutionWindowTest)

#include "solution_window_test.moc"
