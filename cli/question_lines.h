#pragma once

// Splitting questions into lines and the lines into their texts as they stream
// in, holding no more than the texts of the current line.
//
// CR, LF and CR LF each end a line. A line that holds ';' or a tab is split on
// those alone, as spreadsheets write their cells, so a comma stays inside its
// text and "2,5" is one text; spaces around a cell's text are not part of it,
// and cells left empty at the line's end, which a spreadsheet writes to fill a
// row, are not texts. A line with neither is split
// on any run of spaces and commas, with separators before the first text and
// after the last ignored. A text is held only up to one byte past the length an
// input field holds (kLongestFieldText), enough for it to be refused as too long.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "logic/query.h"

// Each line asks with this many texts: scale, size, X and Y.
inline constexpr std::size_t kTextsPerLine = 4;

// One line as read.
struct QuestionLine {
  // Its first four texts, empty where the line has fewer; valid until the next
  // line is read. A text longer than a field holds is cut one byte past that
  // length.
  std::array<std::string_view, kTextsPerLine> texts;
  // How many texts the line holds, those past the fourth included.
  std::size_t text_count = 0;
};

class QuestionLineSplitter {
 public:
  // Reads the bytes of [begin, end) and calls `answer` with every line that ends
  // among them.
  template <typename Answer>
  void Feed(const char* begin, const char* end, Answer&& answer) {
    const char* next = begin;
    while (next != end) {
      const ByteKind kind = KindOf(*next);
      if (kind == ByteKind::kLineFeed && after_carriage_return_) {
        after_carriage_return_ = false;  // the second half of CR LF
        ++next;
        continue;
      }
      after_carriage_return_ = false;
      if (kind == ByteKind::kLineFeed || kind == ByteKind::kCarriageReturn) {
        answer(EndLine());
        after_carriage_return_ = kind == ByteKind::kCarriageReturn;
        ++next;
        continue;
      }
      if (!line_begun_)
        BeginLine();
      if (kind == ByteKind::kCellSeparator) {
        StartCell();
        ++next;
        continue;
      }
      const char* run_end = next + 1;
      while (run_end != end && IsInCell(KindOf(*run_end)))
        ++run_end;
      KeepInCell(next, run_end);
      next = run_end;
    }
  }

  // Calls `answer` for a last line that has no line end.
  template <typename Answer>
  void Finish(Answer&& answer) {
    if (line_begun_)
      answer(EndLine());
    after_carriage_return_ = false;
  }

 private:
  enum class ByteKind : unsigned char {
    kText,
    kSpace,  // a space or a comma: separates texts on a line without cells
    kCellSeparator,
    kCarriageReturn,
    kLineFeed
  };

  // Looked up in a table: the reader asks it of every byte.
  static ByteKind KindOf(char byte) { return kKinds[static_cast<unsigned char>(byte)]; }

  static constexpr std::array<ByteKind, 256> kKinds = [] {
    std::array<ByteKind, 256> kinds{};
    kinds.fill(ByteKind::kText);
    kinds[' '] = ByteKind::kSpace;
    kinds[','] = ByteKind::kSpace;
    kinds[';'] = ByteKind::kCellSeparator;
    kinds['\t'] = ByteKind::kCellSeparator;
    kinds['\r'] = ByteKind::kCarriageReturn;
    kinds['\n'] = ByteKind::kLineFeed;
    return kinds;
  }();

  static bool IsInCell(ByteKind kind) {
    return kind == ByteKind::kText || kind == ByteKind::kSpace;
  }

  void BeginLine();
  void StartCell();
  // Keeps a run of bytes of the current cell, which holds no cell separator.
  void KeepInCell(const char* begin, const char* end);
  // Drops the spaces after the current cell's text, unless the text went on
  // past the length kept.
  void FinishCell();
  void SplitOnSpaces(const char* begin, const char* end);
  void StartText();
  void KeepInText(const char* begin, const char* end);
  QuestionLine EndLine();

  // Appends [begin, end) to `text` up to one byte past the length a field holds.
  static void KeepUpToLimit(std::string& text, const char* begin, const char* end);

  // The line's cells as read: spaces before a cell's text skipped, the rest kept
  // up to one byte past the length a field holds. The first cell is the line so
  // far until a ';' or a tab comes, and the texts between spaces and commas are
  // split from it when the line ends, so a byte is copied once.
  std::array<std::string, kTextsPerLine> cells_;
  std::size_t cell_ = 0;        // the index of the current cell
  std::size_t cells_used_ = 0;  // one past the last cell that holds a text
  bool cell_cut_ = false;       // the current cell's text goes on past the length kept
  bool in_first_cell_ = true;   // no ';' or tab on the line yet

  // The line read as texts between spaces and commas. Split from the first cell
  // when the line ends, or, once the first cell is longer than is kept, as the
  // bytes come (`splitting_as_read_`), since what it holds no longer shows them.
  std::array<std::string, kTextsPerLine> texts_;
  std::size_t text_count_ = 0;  // texts begun, those past the fourth included
  bool in_text_ = false;        // the last byte split belongs to a text
  bool splitting_as_read_ = false;

  bool line_begun_ = false;             // a byte of the current line has been read
  bool after_carriage_return_ = false;  // a line has just ended with CR
};
