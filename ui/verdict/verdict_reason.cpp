#include "ui/verdict/verdict_reason.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>

#include <utility>
#include "ui/verdict/beside_window.h"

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
  // F1 anywhere in the window, whichever control has the focus, or none.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), field_.window());
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, &VerdictReason::Help);
}

void VerdictReason::Set(const QString& reason, bool verdict) {
  reason_ = reason;
  verdict_ = verdict;
  // The tooltip is rich text only so that Qt wraps the sentence, which on one
  // line would run wider than many screens.
  field_.setToolTip(QStringLiteral("<p>%1</p>").arg(reason.toHtmlEscaped()));
  field_.setAccessibleDescription(reason);
}

void VerdictReason::Clear() {
  reason_.clear();
  verdict_ = false;
  field_.setToolTip(QString());
  field_.setAccessibleDescription(QString());
}

void VerdictReason::SetSolutionRoute(std::function<void()> open_solution) {
  open_solution_ = std::move(open_solution);
}

void VerdictReason::Help() {
  if (verdict_ && open_solution_)
    open_solution_();
  else
    Show();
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
  // Qt centres the box over the window, over the plot and its point; shown, the
  // box knows its size and moves beside the window.
  const QWidget& window = *field_.window();
  if (const QScreen* screen = window.screen()) {
    box->move(BesideWindow(window.frameGeometry(), box->frameGeometry().size(),
                           screen->availableGeometry()));
  }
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
    solution->setEnabled(verdict_);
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
    default:
      return false;
  }
}
