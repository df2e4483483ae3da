/*
 * Builds a line edit's context menu, with Undo, Redo, Cut, Paste and Delete left out for a
 * read-only field. Enabled states are computed once, from the field as it stands, so the menu
 * should be made just before it is shown. Each choice runs with the field as the connection's
 * context, so nothing fires once the field is gone.
 */
#include "ui/fields/field_context_menu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>

namespace {

// An entry as Qt's field menu words it: its text in Qt's translation, and the
// key that does the same where the desktop shows keys in menus.
QAction* AddEntry(QMenu& menu, const char* text, QKeySequence::StandardKey key, bool enabled) {
  // The text must match Qt's source string, ampersand included, or the lookup finds no translation
  // and returns it untranslated.
  QString label = QCoreApplication::translate("QLineEdit", text);
  if (key != QKeySequence::UnknownKey &&
      QGuiApplication::styleHints()->showShortcutsInContextMenus())
    label += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  QAction* action = menu.addAction(label);
  action->setEnabled(enabled);
  return action;
}

}  // namespace

QMenu* MakeFieldContextMenu(QLineEdit& field, std::function<void()> paste) {
  auto* menu = new QMenu(&field);
  const bool editable = !field.isReadOnly();
  // A masked field must not give its text away, so Cut and Copy need normal echo; Delete reveals
  // nothing and needs only a selection.
  const bool selected = field.hasSelectedText() && field.echoMode() == QLineEdit::Normal;
  QLineEdit* f = &field;
  if (editable) {
    QObject::connect(AddEntry(*menu, "&Undo", QKeySequence::Undo, field.isUndoAvailable()),
                     &QAction::triggered, f, &QLineEdit::undo);
    QObject::connect(AddEntry(*menu, "&Redo", QKeySequence::Redo, field.isRedoAvailable()),
                     &QAction::triggered, f, &QLineEdit::redo);
    menu->addSeparator();
    QObject::connect(AddEntry(*menu, "Cu&t", QKeySequence::Cut, selected), &QAction::triggered, f,
                     &QLineEdit::cut);
  }
  QObject::connect(AddEntry(*menu, "&Copy", QKeySequence::Copy, selected), &QAction::triggered, f,
                   &QLineEdit::copy);
  if (editable) {
    QObject::connect(AddEntry(*menu, "&Paste", QKeySequence::Paste, true), &QAction::triggered, f,
                     std::move(paste));
    QObject::connect(AddEntry(*menu, "Delete", QKeySequence::UnknownKey, field.hasSelectedText()),
                     &QAction::triggered, f, [f] { f->del(); });
  }
  menu->addSeparator();
  // Comparing lengths is enough, as a selection is part of the text: 5 of 5 selected disables the
  // entry, 3 of 5 leaves it enabled.
  const bool all_selected = field.selectedText().size() == field.text().size();
  QObject::connect(AddEntry(*menu, "Select All", QKeySequence::SelectAll,
                            !field.text().isEmpty() && !all_selected),
                   &QAction::triggered, f, &QLineEdit::selectAll);
  return menu;
}
