#include "cli/line_texts.h"

#include <algorithm>

namespace {

// Function objects rather than functions, so that the searches that take them
// test each byte in place.
constexpr auto IsCellSeparator = [](char byte) { return byte == ';' || byte == '\t'; };
constexpr auto IsSpaceOrComma = [](char byte) { return byte == ' ' || byte == ','; };

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
  text.remove_prefix(first);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Gives each part of the line between two separators, and before the first and
// after the last, to `keep`. A quote at the line's start or after a separator
// (QuoteMayOpenAfter) opens a quoted run, which a lone quote ends; two quotes in
// it are a quote, and a separator in it is part of the text.
template <typename IsSeparator, typename Keep>
void SplitAt(std::string_view line, IsSeparator is_separator, Keep&& keep) {
  std::size_t start = 0;
  std::size_t next = 0;
  for (;;) {
    next = static_cast<std::size_t>(
        std::find_if(line.begin() + static_cast<std::ptrdiff_t>(next), line.end(),
                     [&](char byte) { return byte == '"' || is_separator(byte); }) -
        line.begin());
    if (next == line.size())
      break;
    if (line[next] != '"') {
      keep(line.substr(start, next - start));
      start = ++next;
      continue;
    }
    const bool opens = next == 0 || QuoteMayOpenAfter(line[next - 1]);
    ++next;
    if (!opens)
      continue;
    // The run ends at a quote that is not one of two.
    for (;;) {
      next = std::min(line.find('"', next), line.size());
      if (next + 1 >= line.size() || line[next + 1] != '"')
        break;
      next += 2;
    }
    next = std::min(next + 1, line.size());
  }
  keep(line.substr(start));
}

// The text of a part as RFC 4180 writes it: a quoted one without its quotes and
// with each doubled quote made one, then what follows its closing quote; any
// other as it stands.
std::string_view Unquote(std::string_view part, std::string& unquoted) {
  if (part.empty() || part.front() != '"')
    return part;
  unquoted.clear();
  std::size_t i = 1;
  for (; i < part.size(); ++i) {
    if (part[i] == '"') {
      if (i + 1 < part.size() && part[i + 1] == '"') {
        ++i;
      } else {
        break;
      }
    }
    unquoted += part[i];
  }
  if (i + 1 < part.size())
    unquoted.append(part.substr(i + 1));
  return unquoted;
}

}  // namespace

void SplitLine(std::string_view line, UnquotedTexts& unquoted, QuestionLine& split) {
  // Past its count an earlier line's texts are empty.
  std::fill_n(split.texts.begin(),
              std::min(std::max(split.text_count, kTextsPerLine), kMostTextsKept),
              std::string_view());
  split.text_count = 0;
  split.too_long = false;
  std::size_t index = 0;
  // A ';' or a tab in quotes makes no cells; most lines have no quotes at all.
  bool by_cells = std::any_of(line.begin(), line.end(), IsCellSeparator);
  if (by_cells && line.find('"') != std::string_view::npos) {
    std::size_t cells = 0;
    SplitAt(line, IsCellSeparator, [&](std::string_view) { ++cells; });
    by_cells = cells > 1;
  }
  if (by_cells) {
    // Every cell has its place, the empty ones too; the count ends at the last
    // cell that holds a text.
    SplitAt(line, IsCellSeparator, [&](std::string_view cell) {
      cell = TrimSpaces(cell);
      if (index < kMostTextsKept)
        split.texts[index] = Unquote(cell, unquoted[index]);
      ++index;
      if (!cell.empty())
        split.text_count = index;
    });
    return;
  }
  // Runs of spaces and commas separate texts and make none.
  SplitAt(line, IsSpaceOrComma, [&](std::string_view text) {
    if (text.empty())
      return;
    if (index < kMostTextsKept)
      split.texts[index] = Unquote(text, unquoted[index]);
    split.text_count = ++index;
  });
}
