/*
 * Installs Qt's own Russian texts; the application owns the translator, which is deleted at once
 * if loading fails.
 */
#include "ui/qt_texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void InstallRussianQtTexts(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}
