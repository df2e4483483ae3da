/*
 * Loads a Qt translation and installs it, leaving the application's texts as they were when
 * loading fails.
 */
#include "qt_texts/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void InstallRussianQtTexts(QCoreApplication& app) {
  // installTranslator takes no ownership; the parent keeps the object alive.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}
