#pragma once

// The reason of the verdict, kept beside the result field from the search that
// gave it until the field is emptied. It is there for every way of reading the
// field: as its tooltip for the mouse, as its accessible description for screen
// readers, and, on request, in a small message box that a keyboard user reads
// and closes like any other: the entry «Почему?» of the field's context menu,
// or F1 while the field has the focus, unless a way to the solution is set
// (SetSolutionRoute), which F1 then opens. Before a search the entries are
// greyed and F1 does nothing.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

class VerdictReason : public QObject {
  Q_OBJECT

 public:
  // Watches the read-only result field; owned by it.
  explicit VerdictReason(QLineEdit& result_field);

  // The reason for the verdict the field now shows, as one plain sentence.
  void Set(const QString& reason);
  // The field is emptied: no reason any more.
  void Clear();

  const QString& Text() const { return reason_; }

  // The way to the solution of the answered question: an entry «Решение» of the
  // field's menu after «Почему?», greyed like it before a search, and F1, which
  // then opens the solution, where the reason stands first, instead of the box.
  void SetSolutionRoute(std::function<void()> open_solution);

  // Shows the reason in its message box, window-modal over the field's window;
  // the focus returns to the field when it closes. Nothing happens without a
  // reason.
  void Show();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenu(QPoint global_position);

  QLineEdit& field_;
  QString reason_;
  std::function<void()> open_solution_;
};

// The text of the context menu's entry that shows the reason.
QString WhyEntryText();
// The text of the context menu's entry that opens the solution.
QString SolutionEntryText();
