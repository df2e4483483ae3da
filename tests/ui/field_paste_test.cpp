// Every way text is pasted into an input field goes one way: the paste key, the
// middle click and the context menu's «Вставить» all paste the clipboard's text
// exactly, the context menu reads nothing from the clipboard to open, and the
// fields take no drops. (The reading from other X clients is tested end to end,
// in tests/e2e/paste_test.sh.)

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"
#include "ui/fields/exact_paste.h"
#include "ui/fields/field_context_menu.h"
#include "ui/fields/field_length_guard.h"

namespace {

// The entries of a menu as "text, enabled" lines, separators as "-". The key
// shown beside an entry is left out: Qt leaves it out where the application has
// a shortcut of its own for the key (the window's Ctrl+C), though in a field the
// field takes the key first.
QStringList Entries(const QMenu& menu) {
  QStringList entries;
  for (const QAction* action : menu.actions()) {
    const QString text = action->text().section(u'\t', 0, 0);
    entries << (action->isSeparator()
                    ? QStringLiteral("-")
                    : QStringLiteral("%1, %2").arg(text).arg(action->isEnabled()));
  }
  return entries;
}

QAction* PasteEntry(const QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(QStringLiteral("В&ставить")))
      return action;
  }
  return nullptr;
}

}  // namespace

class FieldPasteTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowDriver> driver_;

 private slots:
  void init() {
    QToolTip::hideText();
    QApplication::clipboard()->clear();
    driver_ = std::make_unique<WindowDriver>();
  }
  void cleanup() { driver_.reset(); }

  // The menu has Qt's own entries, texts and states, but «Вставить» is enabled
  // whatever the clipboard holds, since finding out would mean asking it.
  void menuIsQtsMenuWithoutAskingTheClipboard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("select_all");
    QTest::addColumn<bool>("clipboard_empty");
    QTest::newRow("empty field, empty clipboard") << QString() << false << true;
    QTest::newRow("text, nothing selected") << QStringLiteral("12") << false << false;
    QTest::newRow("text, all selected") << QStringLiteral("12") << true << false;
  }
  void menuIsQtsMenuWithoutAskingTheClipboard() {
    QFETCH(QString, text);
    QFETCH(bool, select_all);
    QFETCH(bool, clipboard_empty);
    if (!clipboard_empty)
      QApplication::clipboard()->setText(QStringLiteral("5"));
    QLineEdit* field = driver_->Field("edt_M");
    QLineEdit plain;
    for (QLineEdit* edit : {field, &plain}) {
      edit->setText(text);
      if (select_all)
        edit->selectAll();
    }
    const std::unique_ptr<QMenu> ours(MakeFieldContextMenu(*field, [] {}));
    const std::unique_ptr<QMenu> qts(plain.createStandardContextMenu());
    QStringList expected = Entries(*qts);
    QAction* qt_paste = PasteEntry(*qts);
    QVERIFY(qt_paste);
    QCOMPARE(qt_paste->isEnabled(), !clipboard_empty);
    const QString paste_text = qt_paste->text().section(u'\t', 0, 0);
    expected.replaceInStrings(QStringLiteral("%1, 0").arg(paste_text),
                              QStringLiteral("%1, 1").arg(paste_text));
    QCOMPARE(Entries(*ours), expected);
  }

  // Each way in pastes "\uFEFF20" whole: a byte-order mark is a character
  // like any other, and the search then rejects the text.
  void everyWayInPastesExactly_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+V") << QStringLiteral("ctrl+v");
    QTest::newRow("Shift+Insert") << QStringLiteral("shift+insert");
    QTest::newRow("context menu") << QStringLiteral("menu");
  }
  void everyWayInPastesExactly() {
    QFETCH(QString, way);
    const QString text = QStringLiteral("\uFEFF20");
    QApplication::clipboard()->setText(text);
    QLineEdit* field = driver_->Field("edt_M");
    field->setFocus();
    if (way == QStringLiteral("ctrl+v")) {
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QStringLiteral("shift+insert")) {
      QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
      QMenu* opened = nullptr;
      QTimer::singleShot(0, [&opened] {
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened != nullptr && PasteEntry(*opened) != nullptr)
          PasteEntry(*opened)->trigger();
        if (opened != nullptr)
          opened->close();
      });
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              field->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(field, &event);
      QTRY_VERIFY(opened != nullptr);
    }
    QCOMPARE(field->text().size(), text.size());
    QVERIFY(field->text() == text);
    driver_->Type(field->text(), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("3"));
    driver_->Click("bt_poisk");
    QVERIFY(driver_->Find<QLabel>("osh")->isVisible());
  }

  // The bytes an owner hands over are the whole text: an incomplete sequence at
  // their end is malformed, and decodes to U+FFFD like any malformed byte, never
  // to nothing. A byte-order mark and NULs stay characters.
  void decodingKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString bad(QChar::ReplacementCharacter);
    const QString five = QStringLiteral("5");
    QTest::newRow("5 and half a euro sign") << QByteArray("5\xe2\x82") << five + bad + bad;
    QTest::newRow("5 and the start of é") << QByteArray("5\xc3") << five + bad;
    QTest::newRow("5 and three bytes of four")
        << QByteArray("5\xf0\x9f\x98") << five + bad + bad + bad;
    QTest::newRow("5 and the first of four") << QByteArray("5\xf0") << five + bad;
    QTest::newRow("half a byte-order mark") << QByteArray("\xef\xbb") << bad + bad;
    QTest::newRow("a stray continuation byte") << QByteArray(
                                                      "5\x80"
                                                      "5")
                                               << five + bad + five;
    QTest::newRow("a byte-order mark and 20") << QByteArray(
                                                     "\xef\xbb\xbf"
                                                     "20")
                                              << QStringLiteral("\uFEFF20");
    QTest::newRow("5 and NULs") << QByteArray("5\0\0\0", 4) << QString::fromUtf16(u"5\0\0\0", 4);
    QTest::newRow("a whole euro sign and 5") << QByteArray(
                                                    "\xe2\x82\xac"
                                                    "5")
                                             << QStringLiteral("\u20AC5");
  }
  void decodingKeepsEveryByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeUtf8Exactly(bytes), text);
  }

  // A scale pasted as "5" and half a euro sign is wrong input: the search
  // rejects it rather than taking it for 5.
  void truncatedPasteIsRejected() {
    driver_->Type(DecodeUtf8Exactly(QByteArray("20\xe2\x82")), QStringLiteral("5"),
                  QStringLiteral("0"), QStringLiteral("3"));
    driver_->Click("bt_poisk");
    QVERIFY(driver_->Find<QLabel>("osh")->isVisible());
  }

  // Through the menu, as through the key, a paste too long for the field is
  // refused whole, with the limit's tooltip.
  void menuPasteKeepsTheLimit() {
    QLineEdit* field = driver_->Field("edt_X");
    field->setText(QStringLiteral("7"));
    QApplication::clipboard()->setText(QString(kFieldLengthLimit, u'5'));
    const std::unique_ptr<QMenu> menu(
        MakeFieldContextMenu(*field, [field] { PasteInto(*field, QClipboard::Clipboard); }));
    PasteEntry(*menu)->trigger();
    QCOMPARE(field->text(), QStringLiteral("7"));
    QTRY_COMPARE(QToolTip::text(), FieldTooLongMessage(kFieldLengthLimit));
  }

  void fieldsTakeNoDrops() {
    for (const char* name : {"edt_M", "edt_R", "edt_X", "edt_Y"})
      QVERIFY2(!driver_->Field(name)->acceptDrops(), name);
    QVERIFY(!driver_->Window().acceptDrops());
  }
};

TOCHKA_WINDOW_TEST_MAIN(FieldPasteTest)

#include "field_paste_test.moc"
