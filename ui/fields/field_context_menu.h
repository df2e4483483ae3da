#pragma once

// An input field's context menu, with the entries and texts of Qt's own, made
// without asking the clipboard anything. Qt's menu asks the clipboard's owner
// for its text only to decide whether to enable «Вставить», and a hung owner
// kept the window frozen for seconds before the menu showed; here «Вставить» is
// always enabled, and pasting nothing changes nothing.

#include <functional>

class QLineEdit;
class QMenu;

// The menu for the field, to be shown and deleted by the caller; `paste` runs
// when «Вставить» is chosen.
QMenu* MakeFieldContextMenu(QLineEdit& field, std::function<void()> paste);
