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

// How many texts of a line are kept, for a class file's other columns: a
// pupil's name, a pupil's answer. A line holds more only past them, uncounted
// columns that no header names.
inline constexpr std::size_t kMostTextsKept = 32;

// One line as read.
struct QuestionLine {
  // Its first texts, empty where the line has fewer; views into the line.
  std::array<std::string_view, kMostTextsKept> texts;
  // How many texts the line holds, those past the fourth included.
  std::size_t text_count = 0;
  // Whether the line was longer than kLongestLine, so that none of it was read.
  bool too_long = false;
};

// Whether a quote after `byte` opens a quoted text, as at the line's start: the
// byte is a separator of either kind.
inline bool QuoteMayOpenAfter(char byte) {
  return byte == ' ' || byte == ',' || byte == ';' || byte == '\t';
}

// Where the texts of a line are kept that are not the line's bytes as they
// stand: those taken out of their quotes.
using UnquotedTexts = std::array<std::string, kMostTextsKept>;

// Splits a line, without its end, into `split`: its texts, views into the line
// or into `unquoted`. `split` may hold an earlier line, which is replaced; it is
// filled in place since most lines use few of its texts.
void SplitLine(std::string_view line, UnquotedTexts& unquoted, QuestionLine& split);
