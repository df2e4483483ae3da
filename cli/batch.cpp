#include "cli/batch.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <vector>

#include "cli/csv_answers.h"
#include "cli/descriptor_io.h"
#include "cli/header_row.h"
#include "cli/input_encoding.h"
#include "cli/line_texts.h"
#include "cli/system_error_text.h"

namespace {

// Input is read, and answers are written, in blocks of about this size.
constexpr std::size_t kBlockSize = 64 * 1024;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string Reason(const char* what, int error) {
  return std::string(what) + ": " + SystemErrorText(error) + ".";
}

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
  std::size_t FindLineEnd(std::string_view text) {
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

  void Keep(std::string_view part) {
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

}  // namespace

std::optional<std::string> AnswerLines(int input_fd, int output_fd, ReasonFunction reason,
                                       AnswerFormat format) {
  std::vector<char> input(kBlockSize);
  std::string answers;
  answers.reserve(2 * kBlockSize);
  int write_error = 0;

  const auto flush = [&] {
    if (write_error == 0 && !answers.empty() && !WriteAll(output_fd, answers))
      write_error = errno;
    answers.clear();
  };
  CsvAnswerWriter csv(reason);
  const auto answer_row = [&](const QuestionLine& row, const QuestionLine& question) {
    if (format == AnswerFormat::kCsv)
      csv.AppendRow(answers, row, question);
    else
      AppendLineAnswer(answers, question, reason);
    if (answers.size() >= kBlockSize)
      flush();
  };
  // The first line tells whether the file has a header row, and so what the
  // table's header is.
  bool first_line = true;
  std::optional<ClassColumns> columns;
  const auto answer = [&](const QuestionLine& line) {
    if (first_line) {
      first_line = false;
      columns = ReadHeaderRow(line);
      if (format == AnswerFormat::kCsv)
        csv.AppendHeader(answers, &line, columns ? &*columns : nullptr);
      if (columns)
        return;
    }
    // The summary of a marked table read back is no question, nor is the header
    // of each file after the first in files joined one after another.
    if (columns && columns->pupil_answer && line.text_count > 0 && line.texts[0] == kSummaryText)
      return;
    if (columns && ReadHeaderRow(line))
      return;
    if (columns)
      answer_row(line, QuestionOfRow(line, *columns));
    else
      answer_row(line, line);
  };

  InputDecoder decoder;
  LineReader lines;
  for (;;) {
    // What is answered goes out before more input is waited for.
    flush();
    if (write_error != 0)
      return Reason("Не удалось записать ответы", write_error);
    const ssize_t got = ReadSome(input_fd, input.data(), input.size());
    if (got < 0)
      return Reason("Не удалось прочитать вопросы", errno);
    if (got == 0)
      break;
    lines.Feed(decoder.Decode(std::string_view(input.data(), static_cast<std::size_t>(got))),
               answer);
  }
  lines.Feed(decoder.Finish(), answer);
  lines.Finish(answer);
  if (first_line && format == AnswerFormat::kCsv)
    csv.AppendHeader(answers);
  if (format == AnswerFormat::kCsv)
    csv.AppendSummary(answers);
  flush();
  if (write_error != 0)
    return Reason("Не удалось записать ответы", write_error);
  return std::nullopt;
}
