// The input fields hold texts of a bounded length: an edit that would pass the
// limit is refused whole and explained, the longest text they take is judged
// exactly, and the clear button forgets what the fields held.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "heap_in_use.h"
#include "tests/support/window_controls.h"
#include "tests/support/window_test_main.h"
#include "ui/fields/field_length_guard.h"
#include "ui/frm1.h"

namespace {

const char* const kInputFields[] = {"edt_M", "edt_R", "edt_X", "edt_Y"};

// Texts of any length from a repeated pattern.
QString Repeated(const QString& pattern, int length) {
  QString text;
  text.reserve(length);
  while (text.size() < length)
    text += pattern;
  text.truncate(length);
  return text;
}

QLineEdit* Field(TFrm1& w, const char* name) {
  return FindControl<QLineEdit>(w, name);
}

QPushButton* Button(TFrm1& w, const char* name) {
  return FindControl<QPushButton>(w, name);
}

QLabel* ErrorCaption(TFrm1& w) {
  return FindControl<QLabel>(w, "osh");
}

// Puts the text in the way a user would: pasted from the clipboard with Ctrl+V.
void Paste(QLineEdit* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class FieldLengthTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrm1> window_;

 private slots:
  // Without any heap figure the memory check could not fail; say so rather than pass.
  void initTestCase() {
    QVERIFY2(HeapInUse() > 0, "this build gives no figure for the heap in use");
  }

  void init() {
    QToolTip::hideText();
    window_ = std::make_unique<TFrm1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // Each row: the field's text and selection before, then a paste or a key.
  void overLongEditIsRefusedWhole_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("select_all");
    QTest::addColumn<QString>("pasted");  // null: the key '5' is typed instead

    const int limit = kFieldLengthLimit;
    const QString full = Repeated(QStringLiteral("0"), limit);
    QTest::newRow("paste one past the limit into an empty field")
        << "edt_M" << QString() << false << Repeated(QStringLiteral("7"), limit + 1);
    QTest::newRow("paste a mebibyte of digits")
        << "edt_R" << QString() << false << Repeated(QStringLiteral("9"), 1 << 20);
    QTest::newRow("paste a mebibyte of mixed scripts")
        << "edt_X" << QString() << false << Repeated(QStringLiteral("Ъ1\U0001F600ع中"), 1 << 20);
    QTest::newRow("paste two characters after limit - 1")
        << "edt_Y" << full.left(limit - 1) << false << QStringLiteral("12");
    QTest::newRow("paste a surrogate pair after limit - 1")
        << "edt_X" << full.left(limit - 1) << false << QStringLiteral("\U0001F600");
    QTest::newRow("type a digit into a full field") << "edt_M" << full << false << QString();
    QTest::newRow("type a digit into a full field, cursor at the start")
        << "edt_R" << full << false << QString();
    QTest::newRow("paste over the whole selected text, one past the limit")
        << "edt_Y" << QStringLiteral("20") << true << Repeated(QStringLiteral("1"), limit + 1);
  }

  void overLongEditIsRefusedWhole() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(bool, select_all);
    QFETCH(QString, pasted);
    QLineEdit* edit = Field(*window_, field.toLatin1().constData());
    QVERIFY(edit != nullptr);
    edit->setText(before);
    edit->setFocus();
    if (QByteArray(QTest::currentDataTag()).endsWith("at the start"))
      edit->setCursorPosition(0);
    if (select_all)
      edit->selectAll();
    QVERIFY(!QToolTip::isVisible());
    // The field's own description: the rule its text must meet.
    const QString rule = edit->accessibleDescription();
    QVERIFY(!rule.isEmpty());

    if (pasted.isNull())
      QTest::keyClick(edit, Qt::Key_5);
    else
      Paste(edit, pasted);

    QVERIFY(edit->text() == before);
    QVERIFY(QToolTip::isVisible());
    // The text the user reads, written out: the limit with the Russian digit
    // grouping, whose separator is a no-break space.
    QCOMPARE(QToolTip::text(),
             QStringLiteral("В поле помещается не больше 10\u00A0000 знаков. Ввод отклонён, "
                            "текст поля не изменился."));
    // A screen reader reads the reason as the field's description, for as long
    // as the field's text stays as the refusal left it; the next edit gives the
    // field its rule back.
    QCOMPARE(edit->accessibleDescription(), QToolTip::text());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_7);
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QCOMPARE(edit->accessibleDescription(), rule);
    // The error caption stays for invalid searches only.
    QVERIFY(!ErrorCaption(*window_)->isVisible());
  }

  // At the limit a field takes the text, whole and exactly, and the search judges
  // all of it.
  void longestTextIsJudgedExactly_data() {
    QTest::addColumn<int>("field");  // index into kInputFields
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");  // empty: rejected

    const int limit = kFieldLengthLimit;
    const QString inside = QStringLiteral("Принадлежит");
    QTest::newRow("zeros then 5 as size")
        << 1 << Repeated(QStringLiteral("0"), limit - 1) + QStringLiteral("5") << inside;
    QTest::newRow("spaces then -3 as x")
        << 2 << Repeated(QStringLiteral(" "), limit - 2) + QStringLiteral("-3") << inside;
    QTest::newRow("digits as x") << 2 << Repeated(QStringLiteral("9"), limit) << QString();
    QTest::newRow("zeros then a NUL as y")
        << 3 << Repeated(QStringLiteral("0"), limit - 1) + QChar(0) << QString();
    QTest::newRow("typed up to the limit as scale")
        << 0 << Repeated(QStringLiteral("0"), limit - 2) + QStringLiteral("20") << inside;
  }

  void longestTextIsJudgedExactly() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    // A valid query whose point is inside the region (scale 20, size 5, point
    // (-3, 1)); the row replaces one of its four texts.
    WindowControls(*window_).Type(QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("-3"),
                                  QStringLiteral("1"));
    QLineEdit* edit = Field(*window_, kInputFields[field]);
    edit->clear();
    if (QByteArray(QTest::currentDataTag()).startsWith("typed")) {
      // All but the last character pasted, the last one typed.
      Paste(edit, text.chopped(1));
      QTest::keyClicks(edit, text.right(1));
    } else {
      Paste(edit, text);
    }
    QCOMPARE(edit->text().size(), kFieldLengthLimit);
    QVERIFY(edit->text() == text);
    QVERIFY(!QToolTip::isVisible());

    QTest::mouseClick(Button(*window_, "bt_poisk"), Qt::LeftButton);
    QCOMPARE(ErrorCaption(*window_)->isVisible(), verdict.isEmpty());
    QCOMPARE(Field(*window_, "edt_Rez")->text(), verdict);
  }

  // After the clear button, Ctrl+Z in any field brings nothing back.
  void clearLeavesNothingToUndo() {
    for (const char* name : kInputFields) {
      QLineEdit* edit = Field(*window_, name);
      Paste(edit, QStringLiteral("12"));
      QTest::keyClicks(edit, QStringLiteral("34"));
      QTest::keyClick(edit, Qt::Key_Backspace);
      QCOMPARE(edit->text(), QStringLiteral("123"));
    }
    QTest::mouseClick(Button(*window_, "bt_poisk"), Qt::LeftButton);
    QTest::mouseClick(Button(*window_, "bt_clr"), Qt::LeftButton);

    for (const char* name : {"edt_M", "edt_R", "edt_X", "edt_Y", "edt_Rez"}) {
      QLineEdit* edit = Field(*window_, name);
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
      QVERIFY2(edit->text().isEmpty(), name);
      QVERIFY2(!edit->isUndoAvailable(), name);
    }
  }

  // Questions with the longest text leave the heap where it was: neither the
  // texts nor the record of every edit for undoing it outlive a clear. (An
  // emptied field keeps the capacity of its undo record, at most 16 bytes a
  // character of the longest text, so one field is measured at a time.)
  void clearReturnsTheMemory() {
    QPushButton* clear = Button(*window_, "bt_clr");
    const QString pattern = QStringLiteral("Ъ1\U0001F600ع中");
    // A short question first loads the glyphs and whatever else the window keeps
    // for good.
    for (const char* name : kInputFields)
      Paste(Field(*window_, name), pattern);
    QTest::mouseClick(clear, Qt::LeftButton);
    QApplication::processEvents();

    const QString longest = Repeated(pattern, kFieldLengthLimit);
    constexpr long long kAllowedGrowth = 1 << 20;
    for (const char* name : kInputFields) {
      QLineEdit* edit = Field(*window_, name);
      const long long before = HeapInUse();
      for (int question = 0; question < 5; ++question) {
        Paste(edit, longest);
        QCOMPARE(edit->text().size(), kFieldLengthLimit);
        QTest::mouseClick(clear, Qt::LeftButton);
      }
      QApplication::processEvents();
      const long long growth = HeapInUse() - before;
      QVERIFY2(growth <= kAllowedGrowth,
               QByteArray(name) + ": the heap grew by " + QByteArray::number(growth) + " bytes");
    }
  }
};

TOCHKA_WINDOW_TEST_MAIN(FieldLengthTest)

#include "field_length_test.moc"
