#pragma once

// Qt's own texts in Russian, like the program's: the buttons and captions of the
// save dialog and the message boxes and the menus of the edit fields.

class QCoreApplication;

// Loads Qt's Russian translation (Debian's qt6-translations-l10n) into the
// application whatever the desktop's language. Without it installed, Qt's texts
// stay English.
void InstallRussianQtTexts(QCoreApplication& app);
