#include "appearance.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QStyleFactory>

#include "colors.h"

namespace {

// Font sizes are searched from here downwards; no caption of the layout needs
// more.
constexpr int kLargestPixelSize = 64;

}  // namespace

void ApplyFixedLook(QApplication& app) {
  QFont::insertSubstitution(kSansSerifFamily, kSansSerifSubstitute);
  QFont::insertSubstitution(kCaptionFamily, kCaptionSubstitute);

  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  const QColor face = QColor::fromRgb(clBtnFace);
  const QColor text = QColor::fromRgb(clWindowText);
  QPalette palette(face, face);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::Base, Qt::white);
  }
  app.setPalette(palette);
  app.setFont(LayoutFont(kSansSerifFamily, -11));
}

QFont LayoutFont(const QString& family, int height, FontStyle style) {
  QFont font(family);
  font.setBold(style != FontStyle::kRegular);
  font.setUnderline(style == FontStyle::kBoldUnderlined);
  if (height < 0) {
    font.setPixelSize(-height);
    return font;
  }
  // The whole cell must not be taller than the given height.
  for (int size = height; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= height)
      return font;
  }
  font.setPixelSize(1);
  return font;
}

QFont FittedFont(QFont font, const QString& text, QSize box) {
  for (int size = std::min(font.pixelSize(), kLargestPixelSize); size > 1; --size) {
    font.setPixelSize(size);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height())
      break;
  }
  return font;
}
