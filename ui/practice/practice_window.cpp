/*
 * Runs a round of questions through three stacked pages: a start page that takes the name, a
 * question page and a summary. Starting, going on and repeating all end in ShowCurrent, which
 * shows the next question or, once the round is finished, the summary. Answer passes the pupil's
 * choice to the round, appends a row to the results file and reveals the feedback on the same
 * page. The answer buttons' enabled state marks whether the question shown is still open, and the
 * error label's visibility tells the summary whether a row failed to be written.
 */
#include "ui/practice/practice_window.h"

#include <QAccessible>
#include <QFont>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "logic/solution.h"
#include "ui/accessible_roles.h"
#include "ui/solution/region_figure_view.h"

namespace {

const QString kTitle = QStringLiteral("Тренировка: точка и область");

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

// A button that Enter presses as well as Space while it holds the focus, as in a
// dialog, though the window is none.
QPushButton* MakeButton(const QString& text, const QString& object_name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(object_name);
  button->setAutoDefault(true);
  return button;
}

// The font enlarged by `factor`, in whichever unit it is set.
QFont Enlarged(QFont font, double factor) {
  // A font set in points reports a pixel size of -1, so the sign tells which unit to scale. Pixel
  // sizes are whole, hence the rounding: 13 pixels by 1.4 is 18.2 and becomes 18.
  if (font.pixelSize() > 0)
    font.setPixelSize(static_cast<int>(font.pixelSize() * factor + 0.5));
  else
    font.setPointSizeF(font.pointSizeF() * factor);
  font.setBold(true);
  return font;
}

QLabel* MakeWrappedLabel(const QString& object_name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(object_name);
  label->setWordWrap(true);
  // Plain text keeps a character such as < literal in what these labels show, file paths and error
  // texts among it.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The figure in words: the region, then where the point is marked.
QString FigureDescription(const PracticeQuestion& question) {
  return RegionFigureDescription(question.size) +
         QStringLiteral(" Отмечена точка %1. %2")
             .arg(Utf8(NamedPointText(question)), Utf8(SpokenQuestionText(question)));
}

}  // namespace

PracticeWindow::PracticeWindow(std::vector<PracticeQuestion> questions,
                               std::optional<QString> pupil_name, PracticeResults results)
    : round_(std::move(questions)),
      pupil_name_(pupil_name.value_or(QString())),
      results_(std::move(results)) {
  setObjectName(QStringLiteral("practice"));
  setWindowTitle(kTitle);
  PresentAsWindow(*this);

  pages_ = new QStackedWidget(this);
  // The order of adding sets the page numbers: the start page is 0 and shows first, while
  // ShowQuestion switches to 1 and ShowSummary to 2.
  pages_->addWidget(MakeStartPage());
  pages_->addWidget(MakeQuestionPage());
  pages_->addWidget(MakeSummaryPage());
  // Placed below the pages rather than on one of them, so a write error stays in view when the
  // page changes.
  results_error_ = MakeWrappedLabel(QStringLiteral("practice_results_error"), this);
  results_error_->setStyleSheet(QStringLiteral("color: #b00000;"));
  PresentAsAlert(*results_error_);
  results_error_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addWidget(results_error_);

  // The shortcut belongs to the window, so Escape closes it from whichever page is shown.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  resize(900, 600);
  // A given name, even an empty one, skips the start page; without one the window waits there for
  // StartRound.
  if (pupil_name)
    ShowCurrent();
  else
    name_field_->setFocus(Qt::OtherFocusReason);
}

QWidget* PracticeWindow::MakeStartPage() {
  auto* page = new QWidget(pages_);
  auto* intro = MakeWrappedLabel(QStringLiteral("practice_intro"), page);
  intro->setText(QStringLiteral("Вопросов: %1. На каждый ответь сам: принадлежит ли точка "
                                "области? Клавиша 1 — «Принадлежит», 2 — «Не принадлежит», "
                                "Enter — дальше, Esc — закрыть.")
                     .arg(round_.Count()));
  auto* name_caption = new QLabel(QStringLiteral("&Имя (можно не писать):"), page);
  name_field_ = new QLineEdit(page);
  name_field_->setObjectName(QStringLiteral("practice_name"));
  name_caption->setBuddy(name_field_);
  name_field_->setAccessibleName(QStringLiteral("Имя"));
  auto* start =
      MakeButton(QStringLiteral("Начать (Enter)"), QStringLiteral("practice_start"), page);
  connect(name_field_, &QLineEdit::returnPressed, this, &PracticeWindow::StartRound);
  connect(start, &QPushButton::clicked, this, &PracticeWindow::StartRound);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(intro);
  layout->addWidget(name_caption);
  layout->addWidget(name_field_);
  layout->addWidget(start, 0, Qt::AlignLeft);
  layout->addStretch(1);
  return page;
}

QWidget* PracticeWindow::MakeQuestionPage() {
  auto* page = new QWidget(pages_);
  progress_ = MakeWrappedLabel(QStringLiteral("practice_progress"), page);
  question_ = MakeWrappedLabel(QStringLiteral("practice_question"), page);
  question_->setFont(Enlarged(question_->font(), 1.4));

  figure_ = new RegionFigureView(page, FigureStyle::kPrint);
  figure_->setObjectName(QStringLiteral("practice_figure"));
  PresentAsPicture(*figure_);
  figure_->setAccessibleName(QStringLiteral("Рисунок области"));

  inside_ = MakeButton(QStringLiteral("1 — Принадлежит"), QStringLiteral("practice_inside"), page);
  outside_ =
      MakeButton(QStringLiteral("2 — Не принадлежит"), QStringLiteral("practice_outside"), page);
  // The keys answer at once, wherever the focus stands on the page; a button's
  // own shortcut would answer only after its animated click.
  const auto answer_by = [this, page](QPushButton* button, Qt::Key key, bool inside) {
    connect(button, &QPushButton::clicked, this, [this, inside] { Answer(inside); });
    auto* shortcut = new QShortcut(QKeySequence(key), page);
    // Limits the keys to the question page: a 1 or 2 typed into the name field stays part of the
    // name. The shortcuts remain active after an answer, so Answer itself turns repeats away.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, inside] { Answer(inside); });
  };
  answer_by(inside_, Qt::Key_1, true);
  answer_by(outside_, Qt::Key_2, false);

  feedback_ = MakeWrappedLabel(QStringLiteral("practice_feedback"), page);
  feedback_->setFont(Enlarged(feedback_->font(), 1.2));
  PresentAsAlert(*feedback_);
  solution_ = new QPlainTextEdit(page);
  solution_->setObjectName(QStringLiteral("practice_solution"));
  solution_->setReadOnly(true);
  // Read-only, yet reachable by Tab and by the caret a screen reader follows.
  solution_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  solution_->setTabChangesFocus(true);
  solution_->setAccessibleName(QStringLiteral("Решение"));
  next_ = MakeButton(QStringLiteral("Дальше (Enter)"), QStringLiteral("practice_next"), page);
  connect(next_, &QPushButton::clicked, this, &PracticeWindow::ShowCurrent);

  auto* answers = new QHBoxLayout;
  answers->addWidget(inside_);
  answers->addWidget(outside_);
  answers->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(question_);
  right->addLayout(answers);
  right->addWidget(feedback_);
  right->addWidget(solution_, 1);
  right->addWidget(next_, 0, Qt::AlignLeft);
  // Takes up the spare height while the solution is hidden, which keeps the other widgets together
  // at the top.
  right->addStretch(0);
  auto* body = new QHBoxLayout;
  body->addWidget(figure_, 1);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(progress_);
  layout->addLayout(body, 1);
  return page;
}

QWidget* PracticeWindow::MakeSummaryPage() {
  auto* page = new QWidget(pages_);
  summary_ = MakeWrappedLabel(QStringLiteral("practice_summary"), page);
  summary_->setFont(Enlarged(summary_->font(), 1.3));
  PresentAsAlert(*summary_);
  answers_ = MakeWrappedLabel(QStringLiteral("practice_answers"), page);
  results_place_ = MakeWrappedLabel(QStringLiteral("practice_results_place"), page);
  results_place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  repeat_ = MakeButton(QStringLiteral("Повторить ошибки (Enter)"),
                       QStringLiteral("practice_repeat"), page);
  close_ = MakeButton(QStringLiteral("Закрыть (Esc)"), QStringLiteral("practice_close"), page);
  connect(repeat_, &QPushButton::clicked, this, &PracticeWindow::RepeatWrong);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(repeat_);
  buttons->addWidget(close_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(summary_);
  layout->addWidget(answers_);
  layout->addWidget(results_place_);
  layout->addLayout(buttons);
  layout->addStretch(1);
  return page;
}

void PracticeWindow::StartRound() {
  pupil_name_ = name_field_->text().simplified();
  ShowCurrent();
}

void PracticeWindow::ShowCurrent() {
  if (round_.Finished())
    ShowSummary();
  else
    ShowQuestion();
}

// Also undoes what Answer did to the page: the answer buttons are enabled again, and the feedback,
// solution and next button of the previous question are hidden.
void PracticeWindow::ShowQuestion() {
  const PracticeQuestion& question = round_.Current();
  progress_->setText(QStringLiteral("Вопрос %1 из %2").arg(round_.Number()).arg(round_.Count()));
  const QString asked = Utf8(QuestionText(question));
  const QString spoken = Utf8(SpokenQuestionText(question));
  question_->setText(asked);
  question_->setAccessibleName(asked);
  question_->setAccessibleDescription(spoken);
  figure_->Show(question.size,
                FigurePoint{question.x, question.y, QString::fromStdString(question.point_name)});
  figure_->setAccessibleDescription(FigureDescription(question));
  // The answer buttons carry the question, so that whoever lands on them hears
  // what they answer.
  for (QPushButton* button : {inside_, outside_}) {
    button->setAccessibleDescription(asked + u' ' + spoken);
    button->setEnabled(true);
  }
  feedback_->hide();
  solution_->hide();
  next_->hide();
  pages_->setCurrentIndex(1);
  // Comes after the buttons are enabled and the page is current, since a disabled button cannot
  // take the focus.
  inside_->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::Answer(bool pupil_says_inside) {
  // A question counts once: the first answer disables the buttons, so a second press of 1 or 2
  // ends here and adds neither an answer nor a row.
  if (round_.Finished() || !inside_->isEnabled())
    return;
  const PracticeAnswer& answer = round_.Answer(pupil_says_inside);
  // The row is written before any feedback appears, but its error is held until the end, so that
  // the verdict is announced first. Repeated questions pass through here too and get rows of their
  // own.
  const QString error = results_.Append(pupil_name_, answer, QDateTime::currentDateTime());

  // The focus moves on before the answer buttons are disabled, so that it never
  // passes through them on its way.
  const bool last = round_.Finished();
  // The round has moved past this question, so Finished now tells whether it was the last one.
  next_->setText(last ? QStringLiteral("Итог (Enter)") : QStringLiteral("Дальше (Enter)"));
  next_->show();
  next_->setFocus(Qt::OtherFocusReason);
  for (QPushButton* button : {inside_, outside_})
    button->setEnabled(false);
  if (answer.Right()) {
    solution_->hide();
  } else {
    // Only a wrong answer brings the worked solution. It is computed from the answered question's
    // own numbers, because the round may already stand at the next one.
    const Solution solution =
        SolveRegion(answer.question.size, answer.question.x, answer.question.y);
    solution_->setPlainText(Utf8(SolutionText(solution)));
    solution_->moveCursor(QTextCursor::Start);
    solution_->show();
  }
  feedback_->setStyleSheet(answer.Right() ? QStringLiteral("color: #006000;")
                                          : QStringLiteral("color: #b00000;"));
  Announce(*feedback_, Utf8(FeedbackText(answer)));
  if (!error.isEmpty())
    Announce(*results_error_, error);
}

void PracticeWindow::ShowSummary() {
  // With 10 answers, 7 of them right, 7 < 10 shows the repeat button and gives it the focus; with
  // all 10 right it is hidden and the focus goes to the close button.
  const bool any_wrong = round_.RightCount() < round_.Answers().size();
  repeat_->setVisible(any_wrong);
  QStringList lines;
  for (std::size_t i = 0; i < round_.Answers().size(); ++i)
    lines << Utf8(AnswerLine(i + 1, round_.Answers()[i]));
  answers_->setText(lines.join(u'\n'));
  // The error label sits outside the pages and is shown only when Append reports an error, so its
  // visibility here means that at least one row was not written.
  results_place_->setText(results_error_->isVisible()
                              ? QStringLiteral("Результаты записаны не все: см. сообщение ниже.")
                              : QStringLiteral("Результаты для учителя: %1").arg(results_.Path()));
  pages_->setCurrentIndex(2);
  (any_wrong ? repeat_ : close_)->setFocus(Qt::OtherFocusReason);
  QString summary = Utf8(SummaryText(round_));
  if (any_wrong)
    summary += QStringLiteral(" Повторить их?");
  // Announced last, once the summary page is current and the focus has been moved.
  Announce(*summary_, summary);
}

void PracticeWindow::RepeatWrong() {
  // The new round is built from the old one's wrong questions and then replaces it, so the earlier
  // answers are gone afterwards. The name and the results file stay, so the repeat adds rows to
  // the same file.
  round_ = PracticeRound(round_.WrongQuestions());
  ShowCurrent();
}

// Sets the accessible name and shows the label before raising the alert, so that assistive
// technology finds a visible label with the new words when the event arrives.
void PracticeWindow::Announce(QLabel& label, const QString& text) {
  label.setText(text);
  label.setAccessibleName(text);
  label.show();
  QAccessibleEvent alert(&label, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
