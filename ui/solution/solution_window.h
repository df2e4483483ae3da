#pragma once

// The «Решение» window: the textbook's solution of the answered question
// (logic/solution.h) beside the main window, never over its plot field. It holds
// the region's figure with the point, then one text a screen reader reads in
// order and the user can select and copy: the verdict's reason, the three
// systems with the point substituted, the conclusion and the boundary rule. Esc
// closes it and gives the focus back to the main window.
//
// It shows the question the main window has answered: a new answer while it is
// open takes its place, and while the main window holds no answer the text says
// so and the figure hides.

#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <optional>

#include "logic/query.h"

class QPlainTextEdit;
class RegionFigureView;

class SolutionWindow : public QWidget {
 public:
  // A window of its own that stays with `main_window`, above it, and closes with it.
  explicit SolutionWindow(QWidget& main_window);

  // The main window answered `query`, for the reason `reason`.
  void Follow(const PointQuery& query, const QString& reason);
  // The main window holds no answer any more.
  void Forget();
  // Whether there is an answer to show.
  bool HasAnswer() const { return answer_.has_value(); }

  // Shows the window beside the main one and gives it the focus, when there is an
  // answer; does nothing otherwise.
  void Open();

  // The text as shown, for tests.
  QString Text() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Beside the main window on its screen: to its right, else to its left, else
  // over its right part, clear of the plot field.
  void PlaceBesideMainWindow();
  // Makes the figure and the text, at the first answer the window shows: a
  // window most starts never open costs them nothing.
  void BuildContents();
  // Writes the answer, or that there is none, into the figure and the text.
  void ShowAnswer();

  struct Answer {
    PointQuery query;
    QString reason;
  };

  QWidget& main_window_;
  RegionFigureView* figure_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  std::optional<Answer> answer_;
};

// The key that opens the «Решение» window from anywhere in the main window.
QKeySequence SolutionKey();
