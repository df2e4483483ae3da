#pragma once

// Shift+F10, the desktop's other context-menu key, opens the same menu as the
// menu key: Qt turns only the menu key into a request for a context menu.

class QApplication;

// From now on, for every widget of `app`.
void OpenContextMenusOnShiftF10(QApplication& app);
