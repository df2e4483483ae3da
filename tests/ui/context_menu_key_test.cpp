// Shift+F10 opens the context menu that the menu key opens: an input field's
// own menu, and after a search, with the focus on the window, the plot field's
// menu. Other keys on F10 open nothing.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

#include "tests/support/what_opens.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"
#include "ui/context_menu_key.h"

namespace {

// The texts of the entries of the menu that opens while `run` runs, closing it;
// empty when none opens.
QStringList EntriesOfWhatOpens(const std::function<void()>& run) {
  QStringList entries;
  HandleWhatOpens(run, [&](QWidget* shown) {
    if (auto* menu = qobject_cast<QMenu*>(shown)) {
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
          entries << action->text();
      }
    }
    shown->close();
  });
  return entries;
}

}  // namespace

class ContextMenuKeyTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowDriver> driver_;

  // The menu that the menu key opens where the focus is.
  static QStringList MenuKeyEntries() {
    return EntriesOfWhatOpens([] {
      QWidget* focus = QApplication::focusWidget();
      const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent key(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
      QApplication::sendEvent(focus, &key);
    });
  }
  static QStringList KeyEntries(Qt::KeyboardModifiers modifiers) {
    return EntriesOfWhatOpens(
        [modifiers] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, modifiers); });
  }

 private slots:
  void initTestCase() { OpenContextMenusOnShiftF10(*qApp); }
  void init() { driver_ = std::make_unique<WindowDriver>(); }
  void cleanup() { driver_.reset(); }

  void shiftF10OpensTheMenuKeysMenu_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("first_entry");
    QTest::newRow("in the X field") << "edt_X" << QCoreApplication::translate("QLineEdit", "&Undo");
    QTest::newRow("in the result field after a search") << "edt_Rez" << QStringLiteral("Почему?");
    QTest::newRow("on the window after a search") << "" << QStringLiteral("Копировать рисунок");
  }
  void shiftF10OpensTheMenuKeysMenu() {
    QFETCH(QString, where);
    QFETCH(QString, first_entry);
    if (where != QStringLiteral("edt_X")) {
      driver_->Type("20", "5", "-2", "3");
      driver_->Click("bt_poisk");
    }
    if (!where.isEmpty())
      driver_->Field(qPrintable(where))->setFocus();
    else
      QCOMPARE(QApplication::focusWidget(), &driver_->Window());

    const QStringList by_menu_key = MenuKeyEntries();
    QVERIFY(!by_menu_key.isEmpty());
    QVERIFY2(by_menu_key.first().startsWith(first_entry), qPrintable(by_menu_key.join(u'|')));
    const WindowDriver::Snapshot before = driver_->Take();
    QCOMPARE(KeyEntries(Qt::ShiftModifier), by_menu_key);
    // The key opened the menu and did nothing else.
    QVERIFY(driver_->Take() == before);
  }

  // F10 alone and with other modifiers opens nothing, here as before.
  void otherF10KeysOpenNothing() {
    driver_->Field("edt_X")->setFocus();
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    const Qt::KeyboardModifiers control_shift = Qt::ControlModifier | Qt::ShiftModifier;
    for (const Qt::KeyboardModifiers modifiers : {none, control, control_shift})
      QVERIFY2(KeyEntries(modifiers).isEmpty(), qPrintable(QString::number(modifiers.toInt())));
  }
};

TOCHKA_WINDOW_TEST_MAIN(ContextMenuKeyTest)
#include "context_menu_key_test.moc"
