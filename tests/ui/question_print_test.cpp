// Printing the answered question: the page printed through Qt's printer into a
// PDF file and read back with poppler's tools (one A4 page, the question, the
// verdict, the reason and the solution); the action, by Ctrl+P and in the plot's
// menu, enabled only while the window holds an answer, and opening the preview.

#include "ui/print/question_print.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "logic/membership.h"
#include "logic/region.h"
#include "logic/solution.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60'000) || process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext breaks lines where the page does; the words are compared without
// them.
QString Flat(QString text) {
  return text.replace(u'\n', u' ').replace(QChar(0x00A0), u' ').simplified();
}

}  // namespace

class QuestionPrintTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowDriver> driver_;

  QAction* PrintAction() const {
    for (QAction* action : driver_->Window().actions()) {
      if (action->text() == QStringLiteral("Печать…"))
        return action;
    }
    return nullptr;
  }

 private slots:
  void init() { driver_ = std::make_unique<WindowDriver>(); }
  void cleanup() { driver_.reset(); }

  void printsOnePageToPdf_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("inside the quarter disc") << -2 << 3;
    QTest::newRow("on the arc") << 3 << 4;
    QTest::newRow("in the lower right quarter") << 2 << -3;
    QTest::newRow("far away") << 2147483647 << -2147483647 - 1;
  }
  void printsOnePageToPdf() {
    QFETCH(int, x);
    QFETCH(int, y);
    const PointQuery query{20, 5, x, y};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("question.pdf"));
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      printer.setPageSize(QPageSize(QPageSize::A4));
      QuestionPrint::Print(printer, query);
    }
    const QString info = Run(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QStringLiteral("Pages:           1")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString text = Flat(Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    const Solution solution = SolveRegion(query.size, query.x, query.y);
    for (const QString& expected :
         {QStringLiteral("Ответ: %1.").arg(QString::fromUtf8(VerdictText(solution.inside))),
          Flat(QString::fromStdString(ExplainMembership(query.size, query.x, query.y))),
          Flat(QString::fromStdString(SolutionConclusion(solution)))}) {
      QVERIFY2(text.contains(expected),
               qPrintable(QStringLiteral("«%1» not in «%2»").arg(expected, text)));
    }
  }

  // Ctrl+P opens the preview after an answer and does nothing before one or
  // after the clear; the plot's menu offers the same action.
  void actionFollowsTheAnswer() {
    QAction* print = PrintAction();
    QVERIFY(print);
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(!print->isEnabled());

    driver_->Type("20", "5", "-2", "3");
    driver_->Click("bt_poisk");
    QVERIFY(print->isEnabled());
    bool previewed = false;
    QTimer::singleShot(0, this, [&previewed] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(widget);
            preview && preview->isVisible()) {
          previewed = true;
          preview->reject();
        }
      }
    });
    QTest::keyClick(&driver_->Window(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(previewed);

    QWidget* field = driver_->Find<QWidget>("Pole");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    bool in_menu = false;
    QTimer::singleShot(0, this, [&in_menu, print] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr)
        return;
      in_menu = menu->actions().contains(print);
      menu->close();
    });
    QApplication::sendEvent(field, &event);
    QVERIFY(in_menu);

    driver_->Click("bt_clr");
    QVERIFY(!print->isEnabled());
  }
};

TOCHKA_WINDOW_TEST_MAIN(QuestionPrintTest)

#include "question_print_test.moc"
