#pragma once

// The practice window, «Тренировка: точка и область»: it asks, the pupil answers
// first. Each question shows the print figure of the region with the point marked
// and asks whether the named point belongs; the pupil answers with «Принадлежит»
// (key 1) or «Не принадлежит» (key 2) and is told at once «Верно» or «Неверно»
// with the verdict, and after a wrong answer the textbook's solution. Enter or
// Space goes on; at the end the summary says how many were right and which were
// wrong, and offers to repeat the wrong ones. Esc closes the window at any step.
//
// The round itself is logic/practice_round.h; each answer is appended to the
// results file at once (practice_results.h), and a failure to write it is shown
// in the window and announced, never passed over.

#include <QWidget>
#include <optional>
#include <vector>

#include "logic/practice_round.h"
#include "ui/practice/practice_results.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class RegionFigureView;

class PracticeWindow : public QWidget {
 public:
  // A round of `questions`, by the pupil named `pupil_name`, or, when none is
  // given, asked for at the start (the name may stay empty); the answers go to
  // `results`.
  PracticeWindow(std::vector<PracticeQuestion> questions, std::optional<QString> pupil_name,
                 PracticeResults results);

  // The round in progress, for tests.
  const PracticeRound& Round() const { return round_; }

 private:
  QWidget* MakeStartPage();
  QWidget* MakeQuestionPage();
  QWidget* MakeSummaryPage();

  // Shows the round's current question, or its summary when it is finished.
  void ShowCurrent();
  void ShowQuestion();
  void ShowSummary();
  void StartRound();
  void Answer(bool pupil_says_inside);
  void RepeatWrong();
  // Shows `label` with `text` and has screen readers announce it.
  static void Announce(QLabel& label, const QString& text);

  PracticeRound round_;
  QString pupil_name_;
  PracticeResults results_;

  QStackedWidget* pages_ = nullptr;
  // The start page.
  QLineEdit* name_field_ = nullptr;
  // The question page.
  QLabel* progress_ = nullptr;
  QLabel* question_ = nullptr;
  RegionFigureView* figure_ = nullptr;
  QPushButton* inside_ = nullptr;
  QPushButton* outside_ = nullptr;
  QLabel* feedback_ = nullptr;
  QPlainTextEdit* solution_ = nullptr;
  QPushButton* next_ = nullptr;
  // Shown on the question and summary pages once a row could not be written.
  QLabel* results_error_ = nullptr;
  // The summary page.
  QLabel* summary_ = nullptr;
  QLabel* answers_ = nullptr;
  QLabel* results_place_ = nullptr;
  QPushButton* repeat_ = nullptr;
  QPushButton* close_ = nullptr;
};
