// The practice window driven by keys alone, as a pupil without a mouse drives it:
// the name, a round of three answered right and wrong, the feedback and the
// solution after a mistake, the summary, the repeat of the wrong ones, Esc; and
// the results file those answers leave, row by row.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "logic/region.h"
#include "logic/solution.h"
#include "tests/support/window_test_main.h"
#include "ui/practice/practice_window.h"

namespace {

const QByteArray kHeader = "\xEF\xBB\xBFВремя;Имя;R;X;Y;Ответ ученика;Верный ответ;Проверка\r\n";

// The key that gives the right answer to `question`, or the wrong one.
Qt::Key AnswerKey(const PracticeQuestion& question, bool right) {
  const bool inside = RegionContains(question.size, question.x, question.y);
  return inside == right ? Qt::Key_1 : Qt::Key_2;
}

QString Verdict(bool inside) {
  return QString::fromUtf8(VerdictText(inside));
}

}  // namespace

class PracticeWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<PracticeWindow> window_;
  std::vector<PracticeQuestion> questions_;

  QString ResultsPath() const { return folder_->filePath(QStringLiteral("итоги/класс.csv")); }

  template <typename Widget>
  Widget* Find(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr)
      qFatal("the practice window has no %s", name);
    return widget;
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Press(Qt::Key key) const { QTest::keyClick(Focus(), key); }

  void Open(std::optional<QString> name, QString results) {
    window_ = std::make_unique<PracticeWindow>(questions_, std::move(name),
                                               PracticeResults(std::move(results)));
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Answers the current question by its key, right or wrong, and checks the
  // feedback: the mark and the verdict, the solution after a mistake alone, the
  // focus on the way on.
  void AnswerCurrent(bool right) {
    const PracticeQuestion question = window_->Round().Current();
    QCOMPARE(Find<QLabel>("practice_question")->text(),
             QString::fromStdString(QuestionText(question)));
    QCOMPARE(Focus(), Find<QPushButton>("practice_inside"));
    QVERIFY(Find<QPushButton>("practice_inside")
                ->accessibleDescription()
                .contains(QString::fromStdString(SpokenQuestionText(question))));
    QVERIFY(Find<QWidget>("practice_figure")
                ->accessibleDescription()
                .contains(QString::fromStdString(NamedPointText(question))));
    Press(AnswerKey(question, right));

    auto* feedback = Find<QLabel>("practice_feedback");
    QVERIFY(feedback->isVisible());
    const bool inside = RegionContains(question.size, question.x, question.y);
    QCOMPARE(feedback->text(),
             QString::fromStdString(FeedbackText({question, right == inside, inside})));
    QVERIFY(
        feedback->text().startsWith(right ? QStringLiteral("Верно.") : QStringLiteral("Неверно.")));
    auto* solution = Find<QPlainTextEdit>("practice_solution");
    QCOMPARE(solution->isVisible(), !right);
    if (!right) {
      QCOMPARE(
          solution->toPlainText(),
          QString::fromStdString(SolutionText(SolveRegion(question.size, question.x, question.y))));
    }
    QVERIFY(!Find<QPushButton>("practice_inside")->isEnabled());
    QCOMPARE(Focus(), Find<QPushButton>("practice_next"));
    // A second answer to the same question is not taken.
    const std::size_t answered = window_->Round().Answers().size();
    Press(Qt::Key_1);
    QCOMPARE(window_->Round().Answers().size(), answered);
  }

  QList<QByteArray> ResultRows() const {
    QFile file(ResultsPath());
    if (!file.open(QIODevice::ReadOnly))
      return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(kHeader))
      return {"no header"};
    QList<QByteArray> rows = bytes.mid(kHeader.size()).split('\n');
    rows.removeLast();  // after the last row's end
    return rows;
  }

  // The cells of a row after its time, read as RFC 4180 quotes them: the name,
  // R, X, Y, the pupil's answer, the right one and the mark.
  static QStringList Cells(const QByteArray& row) {
    QStringList cells{QString()};
    bool quoted = false;
    for (const QChar c : QString::fromUtf8(row.chopped(1))) {
      if (c == u'"')
        quoted = !quoted;
      else if (c == u';' && !quoted)
        cells.append(QString());
      else
        cells.last() += c;
    }
    cells.removeFirst();
    return cells;
  }
  static QStringList Expected(const QString& name, const PracticeQuestion& q, bool right) {
    const bool inside = RegionContains(q.size, q.x, q.y);
    return {name,
            QString::number(q.size),
            QString::number(q.x),
            QString::number(q.y),
            Verdict(right == inside),
            Verdict(inside),
            right ? QStringLiteral("верно") : QStringLiteral("неверно")};
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    questions_ = ChoosePracticeQuestions(7, 3, 5);
  }
  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  void roundByKeys() {
    Open(std::nullopt, ResultsPath());
    QCOMPARE(Focus(), Find<QLineEdit>("practice_name"));
    QTest::keyClicks(Focus(), QStringLiteral("Petya; 7B"));
    Press(Qt::Key_Return);

    // Right, wrong, wrong; Enter and Space go on.
    AnswerCurrent(true);
    Press(Qt::Key_Return);
    AnswerCurrent(false);
    Press(Qt::Key_Space);
    AnswerCurrent(false);
    QCOMPARE(Find<QPushButton>("practice_next")->text(), QStringLiteral("Итог (Enter)"));
    Press(Qt::Key_Return);

    auto* summary = Find<QLabel>("practice_summary");
    QVERIFY(summary->isVisible());
    QCOMPARE(summary->text(), QStringLiteral("Верно 1 из 3. Ошибки: %1, %2. Повторить их?")
                                  .arg(QString::fromStdString(NamedPointText(questions_[1])),
                                       QString::fromStdString(NamedPointText(questions_[2]))));
    QCOMPARE(Find<QLabel>("practice_answers")->text().count(u'\n'), 2);
    QVERIFY(Find<QLabel>("practice_answers")->text().startsWith(QStringLiteral("1. ")));
    QVERIFY(Find<QLabel>("practice_results_place")->text().contains(ResultsPath()));
    QCOMPARE(Focus(), Find<QPushButton>("practice_repeat"));

    // Each answer is in the file as it was given.
    const QString name = QStringLiteral("Petya; 7B");
    QList<QByteArray> rows = ResultRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(Cells(rows[0]), Expected(name, questions_[0], true));
    QCOMPARE(Cells(rows[1]), Expected(name, questions_[1], false));
    QCOMPARE(Cells(rows[2]), Expected(name, questions_[2], false));

    // The repeat asks the two wrong ones again, in their order.
    Press(Qt::Key_Return);
    QCOMPARE(window_->Round().Count(), 2u);
    QCOMPARE(window_->Round().Current(), questions_[1]);
    QCOMPARE(Find<QLabel>("practice_progress")->text(), QStringLiteral("Вопрос 1 из 2"));
    AnswerCurrent(true);
    Press(Qt::Key_Return);
    AnswerCurrent(true);
    Press(Qt::Key_Return);
    QCOMPARE(summary->text(), QStringLiteral("Верно 2 из 2."));
    QVERIFY(!Find<QPushButton>("practice_repeat")->isVisible());
    QCOMPARE(Focus(), Find<QPushButton>("practice_close"));
    rows = ResultRows();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(Cells(rows[4]), Expected(name, questions_[2], true));

    Press(Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
  }

  // A name given on the command line starts with the first question; Esc closes
  // in the middle of a round, and the answer given is already in the file, the
  // name kept from running as a spreadsheet's formula.
  void nameGivenAndClosedMidRound() {
    Open(QStringLiteral("=Аня"), ResultsPath());
    AnswerCurrent(true);
    Press(Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
    const QList<QByteArray> rows = ResultRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(Cells(rows[0]), Expected(QStringLiteral("'=Аня"), questions_[0], true));
  }

  // A file that cannot be written is told in the window, and the round goes on.
  void resultsThatCannotBeWritten() {
    QFile blocker(folder_->filePath(QStringLiteral("файл")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Open(QString(), folder_->filePath(QStringLiteral("файл/итоги.csv")));
    auto* error = Find<QLabel>("practice_results_error");
    QVERIFY(!error->isVisible());
    AnswerCurrent(false);
    QVERIFY(error->isVisible());
    QVERIFY2(error->text().startsWith(QStringLiteral("Не удалось")), qPrintable(error->text()));
    Press(Qt::Key_Return);
    AnswerCurrent(true);
  }
};

TOCHKA_WINDOW_TEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
