/*
 * Sets one style, palette and font for the whole application, then installs the Russian texts for
 * Qt's own dialogs.
 */
#include "ui/appearance.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyleFactory>

#include "plot/colors.h"
#include "plot/fonts.h"
#include "qt_texts/qt_texts.h"

void ApplyFixedLook(QApplication& app) {
  InstallFontSubstitutes();

  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  const QColor face = QColor::fromRgb(clBtnFace);
  const QColor text = QColor::fromRgb(clWindowText);
  QPalette palette(face, face);
  // The disabled group is left out, so disabled controls keep the text colours QPalette derives
  // from the face colour.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::Base, Qt::white);
  }
  app.setPalette(palette);
  app.setFont(WindowFont());
  // The texts of Qt's own dialogs read in the window's language.
  InstallRussianQtTexts(app);
}
