#include "cli/line_reader.h"

#include <algorithm>

std::size_t LineReader::FindLineEnd(std::string_view text) {
  // Most lines hold no quote: their end is the first line end.
  if (!in_quotes_) {
    const auto end = std::find_if(text.begin(), text.end(),
                                  [](char byte) { return byte == '\n' || byte == '\r'; });
    if (end != text.end() && std::find(text.begin(), end, '"') == end)
      return static_cast<std::size_t>(end - text.begin());
  }
  std::size_t at = 0;
  // A joined file's byte-order mark leaves its line's start where it was, so
  // that a quote right after it opens a quoted cell.
  if (at_line_start_ && !in_quotes_ && text.starts_with(kUtf8ByteOrderMark))
    at = kUtf8ByteOrderMark.size();
  for (;;) {
    if (too_long_)
      in_quotes_ = false;
    if (in_quotes_) {
      const std::size_t quote = text.find('"', at);
      if (quote == std::string_view::npos && gathered_.size() + text.size() > kLongestLine) {
        // The quoted run goes on past the longest line: the line is refused, and
        // ends at its next line end.
        too_long_ = true;
        gathered_.clear();
        continue;
      }
      if (quote == std::string_view::npos)
        return std::string_view::npos;
      in_quotes_ = false;
      after_closing_quote_ = true;
      at = quote + 1;
      continue;
    }
    const auto found =
        std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                     [](char byte) { return byte == '\n' || byte == '\r' || byte == '"'; });
    const auto next = static_cast<std::size_t>(found - text.begin());
    if (next > at) {
      const char before = text[next - 1];
      after_closing_quote_ = false;
      after_separator_ = QuoteMayOpenAfter(before);
      at_line_start_ = false;
    }
    if (next == text.size() || text[next] != '"')
      return next == text.size() ? std::string_view::npos : next;
    in_quotes_ = !too_long_ && (at_line_start_ || after_separator_ || after_closing_quote_);
    after_closing_quote_ = false;
    after_separator_ = false;
    at_line_start_ = false;
    at = next + 1;
  }
}

void LineReader::Keep(std::string_view part) {
  if (part.empty())
    return;
  begun_ = true;
  if (too_long_)
    return;
  if (gathered_.size() + part.size() > kLongestLine) {
    too_long_ = true;
    gathered_.clear();
    return;
  }
  gathered_.append(part);
}
