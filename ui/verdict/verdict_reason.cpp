#include "ui/verdict/verdict_reason.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <utility>

#include "ui/fields/field_context_menu.h"

QString WhyEntryText() {
  return QStringLiteral("Почему?");
}

QString SolutionEntryText() {
  return QStringLiteral("Решение");
}

VerdictReason::VerdictReason(QLineEdit& result_field)
    : QObject(&result_field), field_(result_field) {
  field_.installEventFilter(this);
}

void VerdictReason::Set(const QString& reason) {
  reason_ = reason;
  // The tooltip is rich text only so that Qt wraps the sentence, which on one
  // line would run wider than many screens.
  field_.setToolTip(QStringLiteral("<p>%1</p>").arg(reason.toHtmlEscaped()));
  field_.setAccessibleDescription(reason);
}

void VerdictReason::Clear() {
  reason_.clear();
  field_.setToolTip(QString());
  field_.setAccessibleDescription(QString());
}

void VerdictReason::SetSolutionRoute(std::function<void()> open_solution) {
  open_solution_ = std::move(open_solution);
}

void VerdictReason::Show() {
  if (reason_.isEmpty())
    return;
  auto* box = new QMessageBox(QMessageBox::Information, WhyEntryText(), reason_, QMessageBox::Ok,
                              field_.window());
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Not blocking: the window's own events go on, and the box is closed with
  // Enter, Space or Esc.
  box->open();
}

void VerdictReason::ShowMenu(QPoint global_position) {
  // The field's own entries (it is read-only: copy and select all), and the
  // reason first, where the eye lands.
  QMenu* menu = MakeFieldContextMenu(field_, [] {});
  auto* why = new QAction(WhyEntryText(), menu);
  why->setEnabled(!reason_.isEmpty());
  connect(why, &QAction::triggered, this, &VerdictReason::Show);
  QAction* first = menu->actions().value(0);
  menu->insertAction(first, why);
  if (open_solution_) {
    auto* solution = new QAction(SolutionEntryText(), menu);
    solution->setEnabled(!reason_.isEmpty());
    connect(solution, &QAction::triggered, this, [this] { open_solution_(); });
    menu->insertAction(first, solution);
  }
  menu->insertSeparator(first);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(global_position);
}

bool VerdictReason::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &field_)
    return false;
  switch (event->type()) {
    case QEvent::ContextMenu:
      ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
          static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (open_solution_ && !reason_.isEmpty())
          open_solution_();
        else
          Show();
        return true;
      }
      return false;
    default:
      return false;
  }
}
