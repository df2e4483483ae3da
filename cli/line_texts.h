#pragma once

// A question's line split into its texts.
//
// A line that holds ';' or a tab is split on those alone, as spreadsheets write
// their cells, so a comma stays inside its text and "2,5" is one text; spaces
// around a cell's text are not part of it, and cells left empty at the line's
// end, which a spreadsheet writes to fill a row, are not texts. A line with
// neither is split on any run of spaces and commas, with separators before the
// first text and after the last ignored. A cell or a text may be quoted as
// RFC 4180 says, as spreadsheets and `check --format csv` write them: in quotes,
// separators are part of the text and two quotes are one.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Each line asks with this many texts: scale, size, X and Y.
inline constexpr std::size_t kTextsPerLine = 4;

// The longest line read, in UTF-8 bytes without its end: room for four texts
// as long as a field holds with any separators a spreadsheet puts between them.
// A longer line is refused whole, and no more of it is held.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// One line as read.
struct QuestionLine {
  // Its first four texts, empty where the line has fewer; views into the line.
  std::array<std::string_view, kTextsPerLine> texts;
  // How many texts the line holds, those past the fourth included.
  std::size_t text_count = 0;
  // Whether the line was longer than kLongestLine, so that none of it was read.
  bool too_long = false;
};

// Where the texts of a line are kept that are not the line's bytes as they
// stand: those taken out of their quotes.
using UnquotedTexts = std::array<std::string, kTextsPerLine>;

// Splits a line, without its end, into its texts, views into the line or into
// `unquoted`.
QuestionLine SplitLine(std::string_view line, UnquotedTexts& unquoted);
