#include "plot/fonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// The size at which a font's cell is measured once, to learn how its ascent and
// descent grow with the pixel size: the usual design grid of outline fonts, so the
// measured values are the design values to 1/64 of a pixel.
constexpr int kReferencePixelSize = 2048;

// Font engines give ascent and descent in 1/64 pixel and a cell height of the two
// rounded to whole pixels and added; this repeats that sum for a pixel size from
// the ascent and descent per pixel of size.
int CellHeight(double ascent_per_size, double descent_per_size, int pixel_size) {
  const auto whole_pixels = [pixel_size](double per_size) {
    const double in_64ths = std::round(per_size * pixel_size * 64.0);
    return static_cast<int>(std::lround(in_64ths / 64.0));
  };
  return whole_pixels(ascent_per_size) + whole_pixels(descent_per_size);
}

// The largest pixel size whose whole cell is no taller than `height`, or 1 when
// none is. Measuring a size loads a font engine, which costs start-up time, so the
// font is measured once, at the reference size, and the cells of smaller sizes are
// worked out from that; no size is tried by loading it.
int LargestSizeWithCellWithin(QFont font, int height) {
  font.setPixelSize(kReferencePixelSize);
  const QFontMetricsF metrics(font);
  const double ascent = metrics.ascent() / kReferencePixelSize;
  const double descent = metrics.descent() / kReferencePixelSize;
  int size = height;
  while (size > 1 && CellHeight(ascent, descent, size) > height)
    --size;
  return size;
}

}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitution(kSansSerifFamily, kSansSerifSubstitute);
  QFont::insertSubstitution(kCaptionFamily, kCaptionSubstitute);
}

QFont LayoutFont(const QString& family, int height, FontStyle style) {
  // Named by its installed stand-in, so that the font database does not first
  // look for the Windows typeface and its fallbacks, which costs start-up time.
  QFont font(QFont::substitute(family));
  font.setBold(style != FontStyle::kRegular);
  font.setUnderline(style == FontStyle::kBoldUnderlined);
  font.setPixelSize(height < 0 ? -height : LargestSizeWithCellWithin(font, height));
  return font;
}

QFont WindowFont() {
  return LayoutFont(kSansSerifFamily, kWindowFontHeight);
}
