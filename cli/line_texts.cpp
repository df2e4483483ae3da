#include "cli/line_texts.h"

#include <algorithm>

namespace {

bool IsCellSeparator(char byte) {
  return byte == ';' || byte == '\t';
}

bool IsSpaceOrComma(char byte) {
  return byte == ' ' || byte == ',';
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
  text.remove_prefix(first);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Gives each part of the line between two separators, and before the first and
// after the last, to `keep`.
template <typename IsSeparator, typename Keep>
void SplitAt(std::string_view line, IsSeparator is_separator, Keep&& keep) {
  const char* start = line.data();
  const char* const end = line.data() + line.size();
  for (;;) {
    const char* const part_end = std::find_if(start, end, is_separator);
    keep(std::string_view(start, static_cast<std::size_t>(part_end - start)));
    if (part_end == end)
      return;
    start = part_end + 1;
  }
}

}  // namespace

QuestionLine SplitLine(std::string_view line) {
  QuestionLine split;
  std::size_t index = 0;
  if (std::any_of(line.begin(), line.end(), IsCellSeparator)) {
    // Every cell has its place, the empty ones too; the count ends at the last
    // cell that holds a text.
    SplitAt(line, IsCellSeparator, [&](std::string_view cell) {
      cell = TrimSpaces(cell);
      if (index < kTextsPerLine)
        split.texts[index] = cell;
      ++index;
      if (!cell.empty())
        split.text_count = index;
    });
    return split;
  }
  // Runs of spaces and commas separate texts and make none.
  SplitAt(line, IsSpaceOrComma, [&](std::string_view text) {
    if (text.empty())
      return;
    if (index < kTextsPerLine)
      split.texts[index] = text;
    split.text_count = ++index;
  });
  return split;
}
