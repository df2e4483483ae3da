#pragma once

// A font turned into one-bit glyph masks, so that text drawn on the client image
// has no antialiasing: every glyph pixel takes exactly the font colour, and a
// border fill can tell glyphs from their background.

#include <QFont>
#include <cstdint>
#include <unordered_map>
#include <vector>

class BitmapFont {
 public:
  // One character: how far it advances the pen, and which pixels of its column
  // range [left, left + width) relative to the pen position are set, for every
  // row of the text cell (height() rows, top row first).
  struct Glyph {
    int advance = 0;
    int left = 0;
    int width = 0;
    std::vector<std::uint8_t> mask;
  };

  // The font is used as given, with antialiasing switched off.
  explicit BitmapFont(const QFont& font);

  // Height of a text cell: ascent plus descent.
  int height() const { return height_; }

  // The glyph of a UTF-16 code unit, rendered on first use and kept.
  const Glyph& glyph(char16_t code);

 private:
  Glyph render(char16_t code) const;

  QFont font_;
  int height_;
  int ascent_;
  std::unordered_map<char16_t, Glyph> glyphs_;
};
