#pragma once

// The lines of a class file or a batch as they stream in, after their decoding
// (cli/input_encoding.h), each split into its texts (cli/line_texts.h).

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/descriptor_io.h"
#include "cli/input_encoding.h"
#include "cli/line_texts.h"

// The byte-order mark of UTF-8, with which spreadsheets begin the files they save.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Ends lines at CR, LF and CR LF in the text as it streams in, except inside a
// quoted cell (cli/line_texts.h), where they are the cell's own. A line that
// lies inside one block is split where it lies; only a line that goes on into
// the next block is gathered, up to kLongestLine. Past that length quotes no
// longer hold a line together, so that one quote left open does not make the
// rest of the input one line.
class LineReader {
 public:
  // Calls `answer` with every line that ends in `text`.
  template <typename Answer>
  void Feed(std::string_view text, Answer&& answer) {
    for (;;) {
      if (after_carriage_return_ && !text.empty()) {
        if (text.front() == '\n')
          text.remove_prefix(1);  // the second half of CR LF
        after_carriage_return_ = false;
      }
      if (text.empty())
        return;
      const std::size_t end = FindLineEnd(text);
      if (end == std::string_view::npos) {
        Keep(text);
        return;
      }
      EndLine(text.substr(0, end), answer);
      after_carriage_return_ = text[end] == '\r';
      text.remove_prefix(end + 1);
    }
  }

  // Calls `answer` for a last line that has no line end.
  template <typename Answer>
  void Finish(Answer&& answer) {
    if (begun_)
      EndLine({}, answer);
  }

 private:
  // The first line end in `text` outside quotes, or npos; follows the quotes up
  // to there. A quote opens a quoted run at the line's start, after a
  // separator, or right after the quote that closed one (two quotes in a run),
  // and a quote in the run closes it.
  std::size_t FindLineEnd(std::string_view text);

  // Adds a part of a line that goes on in the next block.
  void Keep(std::string_view part);

  // Answers the line that `last_part` ends, and starts the next.
  template <typename Answer>
  void EndLine(std::string_view last_part, Answer&& answer) {
    std::string_view line = last_part;
    if (begun_) {
      Keep(last_part);
      line = gathered_;
    } else {
      too_long_ = too_long_ || line.size() > kLongestLine;
    }
    // Files joined one after another each begin with their byte-order mark.
    if (line.starts_with(kUtf8ByteOrderMark))
      line.remove_prefix(kUtf8ByteOrderMark.size());
    SplitLine(too_long_ ? std::string_view() : encoding_.ToUtf8(line), unquoted_, read_);
    read_.too_long = too_long_;
    answer(read_);
    gathered_.clear();
    begun_ = false;
    too_long_ = false;
    in_quotes_ = false;
    after_closing_quote_ = false;
    after_separator_ = false;
    at_line_start_ = true;
  }

  LineDecoder encoding_;
  QuestionLine read_;       // the last line read
  UnquotedTexts unquoted_;  // the texts of the line that were quoted
  std::string gathered_;    // the line so far, when it began in an earlier block
  bool begun_ = false;      // a byte of the line is in `gathered_`, or was dropped
  bool too_long_ = false;
  bool after_carriage_return_ = false;  // the text so far ended with CR
  // Where the line so far stands among quotes.
  bool in_quotes_ = false;
  bool after_closing_quote_ = false;
  bool after_separator_ = false;
  bool at_line_start_ = true;
};

// Input is read in blocks of this size.
inline constexpr std::size_t kInputBlockSize = 64 * 1024;

// Reads `input_fd` to its end and calls `line` with every line of it, in order.
// Before each read, which may wait for more input, `before_read` is called; when
// it gives false, reading stops there. Gives 0, or the errno of a failed read.
template <typename Line, typename BeforeRead>
int ReadLines(int input_fd, Line&& line, BeforeRead&& before_read) {
  std::string input(kInputBlockSize, '\0');
  InputDecoder decoder;
  LineReader lines;
  for (;;) {
    if (!before_read())
      return 0;
    const ssize_t got = ReadSome(input_fd, input.data(), input.size());
    if (got < 0)
      return errno;
    if (got == 0)
      break;
    lines.Feed(decoder.Decode(std::string_view(input.data(), static_cast<std::size_t>(got))), line);
  }
  lines.Feed(decoder.Finish(), line);
  lines.Finish(line);
  return 0;
}
