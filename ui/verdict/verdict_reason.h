#pragma once

// The reason of the search's outcome, the verdict or the refusal, kept beside
// the result field from the search that gave it until the window is ready
// again. It is there for every way of reading the field: as its tooltip for the
// mouse, as its accessible description for screen readers, and, on request, in
// a small message box that a keyboard user reads and closes like any other: the
// entry «Почему?» of the field's context menu, or F1 anywhere in the window, in
// any field or on the window itself. The box opens beside the window, never over
// the plot it explains (BesideWindow). Before a search the entry is greyed and
// F1 does nothing.

#include <QObject>
#include <QString>

class QLineEdit;

class VerdictReason : public QObject {
  Q_OBJECT

 public:
  // Watches the read-only result field, and F1 in its window; owned by the field.
  explicit VerdictReason(QLineEdit& result_field);

  // The reason for the outcome the window now shows, as plain text.
  void Set(const QString& reason);
  // The field is emptied: no reason any more.
  void Clear();

  const QString& Text() const { return reason_; }

  // Shows the reason in its message box, window-modal to the field's window and
  // beside it; the focus returns to where it was when the box closes. Nothing
  // happens without a reason.
  void Show();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenu(QPoint global_position);

  QLineEdit& field_;
  QString reason_;
};

// The text of the context menu's entry that shows the reason.
QString WhyEntryText();
