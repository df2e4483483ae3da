/*
 * Turns characters into one-bit masks by having Qt paint each one in white on black and
 * thresholding the grey levels. GlyphOf calls Render only for a code it has not kept yet, and
 * Render places the text by the height and ascent the constructor measured from the same adjusted
 * font.
 */
#include "plot/bitmap_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace {

QFont WithoutAntialiasing(QFont font) {
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

BitmapFont::BitmapFont(const QFont& font) : font_(WithoutAntialiasing(font)) {
  const QFontMetrics metrics(font_);
  height_ = metrics.height();
  ascent_ = metrics.ascent();
}

const Glyph& BitmapFont::GlyphOf(char16_t code) {
  auto found = glyphs_.find(code);
  // Inserting into an unordered_map never moves its elements, so references handed out earlier
  // stay valid.
  if (found == glyphs_.end())
    found = glyphs_.emplace(code, Render(code)).first;
  return found->second;
}

Glyph BitmapFont::Render(char16_t code) const {
  const QString text(QChar{code});
  const QFontMetrics metrics(font_);
  Glyph glyph;
  glyph.advance = metrics.horizontalAdvance(text);

  // Glyphs may reach beyond their advance on either side, so render with a
  // margin of a whole cell height and keep only the columns that were touched.
  const int margin = height_;
  QImage image(glyph.advance + 2 * margin, height_, QImage::Format_Grayscale8);
  image.fill(0);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    painter.setFont(font_);
    painter.setPen(Qt::white);
    painter.drawText(margin, ascent_, text);
  }

  int first = image.width();
  int last = -1;
  for (int y = 0; y < height_; ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] >= 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  // A character without ink keeps its advance but gets an empty mask.
  if (last < first)
    return glyph;

  // With a margin of 15 and ink from column 14, left is -1: the glyph starts before its pen
  // position.
  glyph.left = first - margin;
  glyph.width = last - first + 1;
  const auto width = static_cast<std::size_t>(glyph.width);
  glyph.mask.resize(width * static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    const uchar* row = image.constScanLine(y) + first;
    for (std::size_t x = 0; x < width; ++x) {
      glyph.mask[static_cast<std::size_t>(y) * width + x] = row[x] >= 128 ? 1 : 0;
    }
  }
  return glyph;
}
