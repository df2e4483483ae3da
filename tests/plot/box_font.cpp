#include "box_font.h"

#include <QList>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Big-endian writing, as every table of the format is.
class Writer {
 public:
  void U8(std::uint8_t value) { bytes_.append(static_cast<char>(value)); }
  void U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value >> 8));
    U8(static_cast<std::uint8_t>(value & 0xff));
  }
  void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value >> 16));
    U16(static_cast<std::uint16_t>(value & 0xffff));
  }
  void Tag(const char (&tag)[5]) { bytes_.append(tag, 4); }
  void Bytes(const QByteArray& bytes) { bytes_.append(bytes); }
  void PadTo4() {
    while (bytes_.size() % 4 != 0)
      U8(0);
  }
  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

std::uint16_t U16(qsizetype value) {
  return static_cast<std::uint16_t>(value);
}

// The binary search hints of a sorted TrueType list of `count` entries: the
// largest power of two not above the count, and its base-2 logarithm.
struct SearchHints {
  std::uint16_t power;
  std::uint16_t selector;
};

SearchHints SearchHintsFor(std::uint16_t count) {
  SearchHints hints{1, 0};
  while (hints.power * 2 <= count) {
    hints.power = static_cast<std::uint16_t>(hints.power * 2);
    ++hints.selector;
  }
  return hints;
}

// Design units: the em is 1000 high, the box sits on the baseline.
constexpr std::int16_t kAscent = 800;
constexpr std::int16_t kDescent = -200;
constexpr std::uint16_t kAdvance = 600;
constexpr std::int16_t kBoxLeft = 100;
constexpr std::int16_t kBoxRight = 500;
constexpr std::int16_t kBoxTop = 700;

QByteArray BoxGlyph() {
  Writer w;
  w.I16(1);  // one contour
  w.I16(kBoxLeft);
  w.I16(0);
  w.I16(kBoxRight);
  w.I16(kBoxTop);
  w.U16(3);  // its last point
  w.U16(0);  // no instructions
  for (int i = 0; i < 4; ++i)
    w.U8(0x01);  // on the curve, both coordinates as 16-bit deltas
  // Clockwise: up the left side, across the top, down the right side.
  for (const std::int16_t dx :
       {kBoxLeft, std::int16_t{0}, std::int16_t{kBoxRight - kBoxLeft}, std::int16_t{0}})
    w.I16(dx);
  for (const std::int16_t dy : {std::int16_t{0}, kBoxTop, std::int16_t{0}, std::int16_t{-kBoxTop}})
    w.I16(dy);
  w.PadTo4();
  return w.bytes();
}

QByteArray Head(std::int16_t long_offsets) {
  Writer w;
  w.U32(0x00010000);
  w.U32(0x00010000);  // font revision
  w.U32(0);           // checksum adjustment, which no reader needs
  w.U32(0x5F0F3CF5);
  w.U16(0x000B);  // baseline at 0, left side bearing at 0, integer sizes
  w.U16(1000);    // units per em
  for (int i = 0; i < 4; ++i)
    w.U32(0);  // created and modified
  w.I16(kBoxLeft);
  w.I16(0);
  w.I16(kBoxRight);
  w.I16(kBoxTop);
  w.U16(0);  // mac style
  w.U16(6);  // smallest readable size
  w.I16(2);
  w.I16(long_offsets);
  w.I16(0);
  return w.bytes();
}

QByteArray Hhea(std::uint16_t glyph_count) {
  Writer w;
  w.U32(0x00010000);
  w.I16(kAscent);
  w.I16(kDescent);
  w.I16(0);  // line gap
  w.U16(kAdvance);
  w.I16(0);  // least left side bearing
  w.I16(0);  // least right side bearing
  w.I16(kBoxRight);
  w.I16(1);  // caret slope: upright
  w.I16(0);
  w.I16(0);
  for (int i = 0; i < 5; ++i)
    w.I16(0);  // reserved, then the metric data format
  w.U16(glyph_count);
  return w.bytes();
}

QByteArray Maxp(std::uint16_t glyph_count) {
  Writer w;
  w.U32(0x00010000);
  w.U16(glyph_count);
  w.U16(4);  // points
  w.U16(1);  // contours
  w.U16(0);
  w.U16(0);
  w.U16(2);  // zones
  for (int i = 0; i < 8; ++i)
    w.U16(0);
  return w.bytes();
}

QByteArray Os2(char16_t first, char16_t last) {
  Writer w;
  w.U16(4);  // version
  w.I16(static_cast<std::int16_t>(kAdvance));
  w.U16(400);  // regular weight
  w.U16(5);    // normal width
  w.U16(0);    // installable
  // Sub- and superscripts, strikeout, family class.
  constexpr std::int16_t kPlacements[] = {650, 600, 0, 75, 650, 600, 0, 350, 50, 300, 0};
  for (const std::int16_t value : kPlacements)
    w.I16(value);
  // A Latin text face without serifs.
  constexpr std::uint8_t kPanose[] = {2, 11, 5, 2, 2, 2, 2, 2, 2, 2};
  for (const std::uint8_t panose : kPanose)
    w.U8(panose);
  w.U32(1);  // Basic Latin
  w.U32(0);
  w.U32(0);
  w.U32(0);
  w.Tag("NONE");
  w.U16(0x0040);  // regular
  w.U16(first);
  w.U16(last);
  w.I16(kAscent);
  w.I16(kDescent);
  w.I16(0);
  w.U16(static_cast<std::uint16_t>(kAscent));
  w.U16(static_cast<std::uint16_t>(-kDescent));
  w.U32(1);  // Latin 1 code page
  w.U32(0);
  w.I16(500);  // x height
  w.I16(kBoxTop);
  w.U16(0);
  w.U16(u' ');
  w.U16(1);
  return w.bytes();
}

QByteArray Hmtx(std::uint16_t glyph_count) {
  Writer w;
  for (int i = 0; i < glyph_count; ++i) {
    w.U16(kAdvance);
    w.I16(kBoxLeft);
  }
  return w.bytes();
}

// A format 4 map: one segment per character, then the closing one.
QByteArray Cmap(const QList<std::pair<char16_t, std::uint16_t>>& glyph_of) {
  const auto segments = U16(glyph_of.size() + 1);
  const auto [power, selector] = SearchHintsFor(segments);
  Writer table;
  table.U16(4);
  table.U16(static_cast<std::uint16_t>(16 + 8 * segments));
  table.U16(0);
  table.U16(static_cast<std::uint16_t>(2 * segments));
  table.U16(static_cast<std::uint16_t>(2 * power));
  table.U16(selector);
  table.U16(static_cast<std::uint16_t>(2 * segments - 2 * power));
  for (const auto& [code, glyph] : glyph_of)
    table.U16(code);
  table.U16(0xFFFF);
  table.U16(0);
  for (const auto& [code, glyph] : glyph_of)
    table.U16(code);
  table.U16(0xFFFF);
  for (const auto& [code, glyph] : glyph_of)
    table.U16(static_cast<std::uint16_t>(glyph - code));  // modulo 65536
  table.U16(1);
  for (int i = 0; i < segments; ++i)
    table.U16(0);

  Writer w;
  w.U16(0);
  w.U16(1);
  w.U16(3);  // Windows
  w.U16(1);  // Unicode BMP
  w.U32(12);
  w.Bytes(table.bytes());
  return w.bytes();
}

QByteArray Name(const QString& family) {
  QString postscript = family;
  postscript.remove(u' ');
  const QList<std::pair<std::uint16_t, QString>> names = {
      {1, family}, {2, QStringLiteral("Regular")}, {3, family}, {4, family}, {6, postscript}};
  Writer strings;
  Writer w;
  w.U16(0);
  w.U16(U16(names.size()));
  w.U16(U16(6 + 12 * names.size()));
  for (const auto& [id, text] : names) {
    w.U16(3);
    w.U16(1);
    w.U16(0x0409);
    w.U16(id);
    w.U16(U16(2 * text.size()));
    w.U16(U16(strings.bytes().size()));
    for (const QChar c : text)
      strings.U16(c.unicode());
  }
  w.Bytes(strings.bytes());
  return w.bytes();
}

QByteArray Post() {
  Writer w;
  w.U32(0x00030000);  // no glyph names
  w.U32(0);
  w.I16(-100);
  w.I16(50);
  for (int i = 0; i < 5; ++i)
    w.U32(0);
  return w.bytes();
}

std::uint32_t Checksum(const QByteArray& table) {
  QByteArray padded = table;
  while (padded.size() % 4 != 0)
    padded.append('\0');
  std::uint32_t sum = 0;
  for (qsizetype i = 0; i < padded.size(); i += 4) {
    std::uint32_t word = 0;
    for (qsizetype j = 0; j < 4; ++j)
      word = (word << 8) | static_cast<std::uint8_t>(padded[i + j]);
    sum += word;
  }
  return sum;
}

}  // namespace

QByteArray BoxFont(const QString& family, const QString& characters, const QString& blank) {
  // Glyph 0 is the blank .notdef; the characters follow in code order.
  QList<char16_t> codes;
  for (const QChar c : characters)
    codes.append(c.unicode());
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());

  QList<std::pair<char16_t, std::uint16_t>> glyph_of;
  Writer glyf;
  Writer loca;
  loca.U32(0);
  loca.U32(0);  // .notdef has no outline
  for (const char16_t code : codes) {
    glyph_of.append({code, U16(glyph_of.size() + 1)});
    if (!blank.contains(QChar(code)))
      glyf.Bytes(BoxGlyph());
    loca.U32(static_cast<std::uint32_t>(glyf.bytes().size()));
  }
  const auto glyph_count = U16(codes.size() + 1);

  // Tables in the order of their tags, as the table directory lists them.
  const QList<std::pair<const char*, QByteArray>> tables = {
      {"OS/2", Os2(codes.front(), codes.back())},
      {"cmap", Cmap(glyph_of)},
      {"glyf", glyf.bytes()},
      {"head", Head(1)},
      {"hhea", Hhea(glyph_count)},
      {"hmtx", Hmtx(glyph_count)},
      {"loca", loca.bytes()},
      {"maxp", Maxp(glyph_count)},
      {"name", Name(family)},
      {"post", Post()},
  };

  const auto table_count = U16(tables.size());
  const auto [power, selector] = SearchHintsFor(table_count);
  Writer font;
  font.U32(0x00010000);
  font.U16(table_count);
  font.U16(static_cast<std::uint16_t>(16 * power));
  font.U16(selector);
  font.U16(static_cast<std::uint16_t>(16 * table_count - 16 * power));
  auto offset = static_cast<std::uint32_t>(12 + 16 * tables.size());
  for (const auto& [tag, table] : tables) {
    font.Bytes(QByteArray(tag, 4));
    font.U32(Checksum(table));
    font.U32(offset);
    font.U32(static_cast<std::uint32_t>(table.size()));
    offset += static_cast<std::uint32_t>((table.size() + 3) / 4 * 4);
  }
  for (const auto& [tag, table] : tables) {
    font.Bytes(table);
    font.PadTo4();
  }
  return font.bytes();
}
