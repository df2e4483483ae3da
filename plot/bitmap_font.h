#pragma once

// A font turned into one-bit glyph masks, so that text drawn on the client image
// has no antialiasing: every glyph pixel takes exactly the font colour, and a
// border fill can tell glyphs from their background.

#include <QFont>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "raster/glyph_run.h"

class BitmapFont {
 public:
  // The font is used as given, with antialiasing switched off.
  explicit BitmapFont(const QFont& font);

  // Height of a text cell: ascent plus descent.
  int height() const { return height_; }

  // The glyph of a UTF-16 code unit, its mask height() rows high, rendered on
  // first use and kept (the reference stays valid as long as the font).
  const Glyph& GlyphOf(char16_t code);

 private:
  Glyph Render(char16_t code) const;

  QFont font_;
  int height_;
  int ascent_;
  std::unordered_map<char16_t, Glyph> glyphs_;
};
