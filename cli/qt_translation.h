#pragma once

// Qt's own texts in Russian: the headings of the help and the command-line
// parser's messages, from the translation catalogue installed with Qt. Where the
// catalogue is missing they stay in English.

class QCoreApplication;

void InstallQtTranslation(QCoreApplication& app);
