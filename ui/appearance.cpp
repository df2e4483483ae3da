#include "appearance.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QStyleFactory>
#include <algorithm>
#include <cstdint>

#include "colors.h"
#include "qt_texts.h"

namespace {

// Font sizes are searched from here downwards; no caption of the layout needs
// more.
constexpr int kLargestPixelSize = 64;

// The largest pixel size, at most `height`, whose whole cell is no taller than
// `height`, or 1 when no larger size is. Every size measured loads a font engine,
// which costs start-up time, so the search does not step down from `height`
// through sizes the window never shows: it starts where the cell measured at
// `height` scales down to fit and steps one size at a time from there. Cells never
// shrink as the pixel size grows, so this finds the size a search from the top
// would find.
int LargestSizeWithCellWithin(QFont font, int height) {
  if (height <= 1)
    return 1;
  const auto cell_height = [&font](int size) {
    font.setPixelSize(size);
    return QFontMetrics(font).height();
  };
  const auto fits = [&cell_height, height](int size) { return cell_height(size) <= height; };
  const int cell_at_height = cell_height(height);
  if (cell_at_height <= height)
    return height;
  const std::int64_t scaled = std::int64_t{height} * height / cell_at_height;
  int size = static_cast<int>(std::clamp<std::int64_t>(scaled, 1, height - 1));
  if (fits(size)) {
    while (size + 1 < height && fits(size + 1))
      ++size;
  } else {
    while (size > 1 && !fits(size))
      --size;
  }
  return size;
}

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
  // The texts of Qt's own dialogs read in the window's language.
  InstallRussianQtTexts(app);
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
  font.setPixelSize(LargestSizeWithCellWithin(font, height));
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
