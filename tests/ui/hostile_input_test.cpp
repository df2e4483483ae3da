// Whatever is typed or pasted into a field, the search gives the right outcome
// and the field keeps exactly what was put into it.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/window_controls.h"
#include "tests/support/window_test_main.h"
#include "ui/frm1.h"

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void searchJudgesTheWholeText_data() {
    QTest::addColumn<int>("field");  // 0 scale, 1 size, 2 x, 3 y
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");  // empty: rejected

    const QString inside = QStringLiteral("Принадлежит");
    const QString outside = QStringLiteral("Не принадлежит");
    // The longest texts a field takes are judged in field_length_test.
    QTest::newRow("empty x") << 2 << QString() << QString();
    QTest::newRow("digits past any 64-bit accumulator")
        << 3 << QStringLiteral("18446744073709551617") << QString();
    QTest::newRow("32-bit limit plus one, zero-padded")
        << 2 << QString(40, u'0') + QStringLiteral("2147483648") << QString();
    QTest::newRow("NUL after a number") << 2 << QStringLiteral("1") + QChar(0) << QString();
    QTest::newRow("NUL before a number") << 2 << QChar(0) + QStringLiteral("1") << QString();
    QTest::newRow("tab before a number") << 3 << QStringLiteral("\t1") << QString();
    QTest::newRow("no-break space before a number") << 3 << QStringLiteral("\u00A01") << QString();
    QTest::newRow("right-to-left mark before a number")
        << 2 << QStringLiteral("\u200F1") << QString();
    QTest::newRow("full-width digits") << 0 << QStringLiteral("\uFF12\uFF10") << QString();
    QTest::newRow("Arabic-Indic digits") << 1 << QStringLiteral("\u0665") << QString();
    QTest::newRow("Cyrillic ha before hex digits") << 2
                                                   << QStringLiteral(
                                                          "\u0445"
                                                          "1F")
                                                   << QString();
    QTest::newRow("Latin x before hex digits, outside") << 2 << QStringLiteral("x1F") << outside;
    QTest::newRow("emoji") << 3 << QStringLiteral("\U0001F600") << QString();
    QTest::newRow("digit then emoji") << 3 << QStringLiteral("1\U0001F600") << QString();
  }

  void searchJudgesTheWholeText() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, verdict);

    TFrm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A valid query whose point is inside the region (scale 20, size 5, point
    // (-3, 1)); the row replaces one of its four texts.
    const WindowControls c(w);
    QLineEdit* fields[] = {c.edt_M, c.edt_R, c.edt_X, c.edt_Y};
    c.Type(QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("-3"), QStringLiteral("1"));

    // Put the text in the way a user would: pasted from the clipboard.
    QApplication::clipboard()->setText(text);
    fields[field]->clear();
    fields[field]->setFocus();
    QTest::keyClick(fields[field], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fields[field]->text().size(), text.size());
    QVERIFY(fields[field]->text() == text);

    QTest::mouseClick(c.bt_poisk, Qt::LeftButton);
    QCOMPARE(c.osh->isVisible(), verdict.isEmpty());
    QCOMPARE(c.edt_Rez->text(), verdict);
    QVERIFY(fields[field]->text() == text);
  }
};

TOCHKA_WINDOW_TEST_MAIN(HostileInputTest)

#include "hostile_input_test.moc"
