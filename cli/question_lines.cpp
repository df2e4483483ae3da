/*
 * Builds a line as cells and, where needed, as texts between spaces and commas. Runs of bytes go
 * through KeepInCell, StartCell moves on at a separator, and EndLine picks the reading by whether
 * a separator came, then resets the counters and flags. The strings are reused between lines, so
 * each is cleared when its cell or text begins.
 */
#include "cli/question_lines.h"

#include <algorithm>

namespace {

// A text one byte longer than a field holds is refused as too long, so no more
// of it is kept.
constexpr std::size_t kLongestKeptText = kLongestFieldText + 1;

// The first byte of [begin, end) that is not a space, or end.
const char* PastSpaces(const char* begin, const char* end) {
  return std::find_if(begin, end, [](char byte) { return byte != ' '; });
}

bool HoldsText(const char* begin, const char* end) {
  return PastSpaces(begin, end) != end;
}

}  // namespace

void QuestionLineSplitter::KeepUpToLimit(std::string& text, const char* begin, const char* end) {
  const auto length = static_cast<std::size_t>(end - begin);
  text.append(begin, std::min(length, kLongestKeptText - text.size()));
}

void QuestionLineSplitter::BeginLine() {
  line_begun_ = true;
  cells_[0].clear();
}

void QuestionLineSplitter::StartCell() {
  FinishCell();
  in_first_cell_ = false;
  ++cell_;
  if (cell_ < kTextsPerLine)
    cells_[cell_].clear();
}

void QuestionLineSplitter::KeepInCell(const char* begin, const char* end) {
  if (cell_ >= kTextsPerLine) {
    // Past the fourth cell only whether a cell holds a text counts.
    if (HoldsText(begin, end))
      cells_used_ = cell_ + 1;
    return;
  }
  std::string& cell = cells_[cell_];
  // An empty string here means that the cell's text has not begun, so leading spaces are skipped
  // in every run until it does. A blank cell does not raise cells_used_: "1;2;;" has two texts,
  // but "1;;3" has three.
  if (cell.empty()) {
    begin = PastSpaces(begin, end);
    if (begin == end)
      return;
    cells_used_ = cell_ + 1;
  }
  const char* past_kept =
      begin + std::min(static_cast<std::size_t>(end - begin), kLongestKeptText - cell.size());
  cell.append(begin, past_kept);
  // Only a byte other than a space past the limit marks the cell as cut, so long padding after a
  // short text does not make it too long.
  if (!cell_cut_ && past_kept != end)
    cell_cut_ = HoldsText(past_kept, end);

  if (!in_first_cell_)
    return;
  // The kept bytes are split once, when the cell fills up. The rest of this run follows below, and
  // in later runs past_kept equals begin, so no byte is split twice.
  if (!splitting_as_read_ && cell.size() == kLongestKeptText) {
    splitting_as_read_ = true;
    SplitOnSpaces(cell.data(), cell.data() + cell.size());
  }
  if (splitting_as_read_)
    SplitOnSpaces(past_kept, end);
}

void QuestionLineSplitter::FinishCell() {
  if (cell_ < kTextsPerLine && !cell_cut_) {
    std::string& cell = cells_[cell_];
    cell.erase(cell.find_last_not_of(' ') + 1);
  }
  cell_cut_ = false;
}

void QuestionLineSplitter::SplitOnSpaces(const char* begin, const char* end) {
  const char* next = begin;
  while (next != end) {
    if (KindOf(*next) == ByteKind::kSpace) {
      in_text_ = false;
      ++next;
      continue;
    }
    const char* text_end = next + 1;
    while (text_end != end && KindOf(*text_end) == ByteKind::kText)
      ++text_end;
    // in_text_ outlasts the call, so a text that is broken across two runs goes on instead of
    // being counted twice.
    if (!in_text_)
      StartText();
    KeepInText(next, text_end);
    next = text_end;
  }
}

void QuestionLineSplitter::StartText() {
  in_text_ = true;
  if (text_count_ < kTextsPerLine)
    texts_[text_count_].clear();
  ++text_count_;
}

void QuestionLineSplitter::KeepInText(const char* begin, const char* end) {
  const std::size_t index = text_count_ - 1;
  if (index < kTextsPerLine)
    KeepUpToLimit(texts_[index], begin, end);
}

QuestionLine QuestionLineSplitter::EndLine() {
  // A line without bytes never cleared cells_[0], which still holds the line before, so it is
  // split only if line_begun_ is set.
  const bool by_cells = !in_first_cell_;
  if (by_cells)
    FinishCell();
  else if (line_begun_ && !splitting_as_read_)
    SplitOnSpaces(cells_[0].data(), cells_[0].data() + cells_[0].size());

  QuestionLine line;
  const std::size_t count = by_cells ? cells_used_ : text_count_;
  const std::array<std::string, kTextsPerLine>& texts = by_cells ? cells_ : texts_;
  for (std::size_t i = 0; i < std::min(count, kTextsPerLine); ++i)
    line.texts[i] = texts[i];
  line.text_count = count;

  // The texts stay for the caller until the next line begins.
  cell_ = 0;
  cells_used_ = 0;
  cell_cut_ = false;
  in_first_cell_ = true;
  text_count_ = 0;
  in_text_ = false;
  splitting_as_read_ = false;
  line_begun_ = false;
  return line;
}
