#pragma once

// The reason of the search's outcome, the verdict or the refusal, kept beside
// the result field from the search that gave it until the window is ready
// again. It is there for every way of reading the field: as its tooltip for the
// mouse, as its accessible description for screen readers, and, on request, in
// a small message box that a keyboard user reads and closes like any other: the
// entry «Почему?» of the field's context menu, or F1 anywhere in the window, in
// any field or on the window itself, or, after a verdict, the solution where the
// window offers one (SetSolutionRoute). The box opens beside the window, never over
// the plot it explains (BesideWindow). Before a search the entry is greyed and
// F1 does nothing.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

class VerdictReason : public QObject {
  Q_OBJECT

 public:
  // Watches the read-only result field, and F1 in its window; owned by the field.
  explicit VerdictReason(QLineEdit& result_field);

  // The reason for the outcome the window now shows, as plain text; `verdict`
  // says whether the outcome is a verdict, which has a solution, or a refusal.
  void Set(const QString& reason, bool verdict);
  // The field is emptied: no reason any more.
  void Clear();

  const QString& Text() const { return reason_; }

  // The way to the solution of the answered question: an entry «Решение» of the
  // field's menu after «Почему?», greyed but after a verdict, and F1, which after
  // a verdict opens the solution, where the reason stands first, instead of the
  // box.
  void SetSolutionRoute(std::function<void()> open_solution);

  // Shows the reason in its message box, window-modal to the field's window and
  // beside it; the focus returns to where it was when the box closes. Nothing
  // happens without a reason.
  void Show();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenu(QPoint global_position);
  // F1: the solution after a verdict where there is a way to it, the reason
  // otherwise.
  void Help();

  QLineEdit& field_;
  QString reason_;
  bool verdict_ = false;
  std::function<void()> open_solution_;
};

// The text of the context menu's entry that shows the reason.
QString WhyEntryText();
// The text of the context menu's entry that opens the solution.
QString SolutionEntryText();
