#include "cli/question_lines.h"

#include <algorithm>

namespace {

// A text one byte longer than a field holds is refused as too long, so no more
// of it is kept.
constexpr std::size_t kLongestKeptText = kLongestFieldText + 1;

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
  in_first_cell_ = false;
  cell_spaces_ = 0;
  ++cell_;
  if (cell_ < kTextsPerLine) {
    cells_[cell_].clear();
  }
}

void QuestionLineSplitter::KeepInCell(const char* begin, const char* end) {
  const char* next = begin;
  while (next != end) {
    const char* run_end = next;
    if (*next == ' ') {
      while (run_end != end && *run_end == ' ')
        ++run_end;
      // Spaces count only once a text follows them in the same cell.
      if (cells_used_ == cell_ + 1)
        cell_spaces_ += static_cast<std::size_t>(run_end - next);
      next = run_end;
      continue;
    }
    while (run_end != end && *run_end != ' ')
      ++run_end;
    if (cell_ < kTextsPerLine) {
      std::string& cell = cells_[cell_];
      cell.append(std::min(cell_spaces_, kLongestKeptText - cell.size()), ' ');
      KeepUpToLimit(cell, next, run_end);
    }
    cell_spaces_ = 0;
    cells_used_ = cell_ + 1;
    next = run_end;
  }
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
    if (!in_text_)
      StartText();
    KeepInText(next, text_end);
    next = text_end;
  }
}

void QuestionLineSplitter::StartText() {
  in_text_ = true;
  if (text_count_ < kTextsPerLine) {
    texts_[text_count_].clear();
  }
  ++text_count_;
}

void QuestionLineSplitter::KeepInText(const char* begin, const char* end) {
  const std::size_t index = text_count_ - 1;
  if (index < kTextsPerLine)
    KeepUpToLimit(texts_[index], begin, end);
}

QuestionLine QuestionLineSplitter::EndLine() {
  QuestionLine line;
  const bool by_cells = !in_first_cell_;
  const std::size_t count = by_cells ? cells_used_ : text_count_;
  const std::array<std::string, kTextsPerLine>& texts = by_cells ? cells_ : texts_;
  for (std::size_t i = 0; i < std::min(count, kTextsPerLine); ++i) {
    line.texts[i] = texts[i];
    line.cut[i] = texts[i].size() > kLongestFieldText;
  }
  line.text_count = count;

  // The texts stay for the caller until the next line begins.
  cell_ = 0;
  cells_used_ = 0;
  cell_spaces_ = 0;
  in_first_cell_ = true;
  text_count_ = 0;
  in_text_ = false;
  line_begun_ = false;
  return line;
}
