#include "cli/batch.h"

#include <sys/types.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/descriptor_io.h"

namespace {

// Input is read, and answers are written, in blocks of about this size.
constexpr std::size_t kBlockSize = 64 * 1024;

// Each line holds this many texts: scale, size, X and Y.
constexpr std::size_t kTextsPerLine = 4;

// Why a line with more texts than that is refused, for --explain.
constexpr std::string_view kExtraTextsReason =
    "В строке больше четырёх значений: нужны только M, R, X и Y.";

enum class ByteKind : unsigned char { kText, kSeparator, kLineEnd };

constexpr std::array<ByteKind, 256> MakeByteKinds() {
  std::array<ByteKind, 256> kinds{};
  kinds.fill(ByteKind::kText);
  for (const char separator : {' ', '\t', ',', ';', '\r'})
    kinds[static_cast<unsigned char>(separator)] = ByteKind::kSeparator;
  kinds[static_cast<unsigned char>('\n')] = ByteKind::kLineEnd;
  return kinds;
}

constexpr std::array<ByteKind, 256> kByteKinds = MakeByteKinds();

ByteKind KindOf(char byte) {
  return kByteKinds[static_cast<unsigned char>(byte)];
}

// Splits the input into lines and the lines into texts, block by block, holding
// no more than the texts of the current line.
class LineSplitter {
 public:
  // Reads the bytes of [begin, end) and calls `answer` with the query of every
  // line that ends among them.
  template <typename Answer>
  void Feed(const char* begin, const char* end, Answer&& answer) {
    const char* next = begin;
    while (next != end) {
      if (in_text_) {
        const char* text_end = next;
        while (text_end != end && KindOf(*text_end) == ByteKind::kText)
          ++text_end;
        Keep(next, text_end);
        next = text_end;
        if (next == end)
          break;
        in_text_ = false;
      }
      switch (KindOf(*next)) {
        case ByteKind::kLineEnd:
          answer(LineCheck());
          StartLine();
          break;
        case ByteKind::kSeparator:
          line_begun_ = true;
          break;
        case ByteKind::kText:
          StartText();
          continue;  // the text's first byte is kept with the rest of it
      }
      ++next;
    }
  }

  // Calls `answer` for a last line that has no newline.
  template <typename Answer>
  void Finish(Answer&& answer) {
    if (line_begun_)
      answer(LineCheck());
    StartLine();
  }

 private:
  void StartLine() {
    count_ = 0;
    in_text_ = false;
    too_many_ = false;
    line_begun_ = false;
  }

  void StartText() {
    line_begun_ = true;
    in_text_ = true;
    if (count_ == kTextsPerLine) {
      too_many_ = true;
      return;
    }
    texts_[count_++].clear();
  }

  // Adds the bytes of [begin, end) to the current text, unless the line already
  // has too many texts. Of a text longer than a field holds, one byte more is
  // kept, enough for it to be refused as too long.
  void Keep(const char* begin, const char* end) {
    if (too_many_)
      return;
    std::string& text = texts_[count_ - 1];
    const auto length = static_cast<std::size_t>(end - begin);
    const std::size_t room = kLongestFieldText + 1 - text.size();
    text.append(begin, std::min(length, room));
  }

  // The check of the line's texts, those it lacks taken as empty; none when it
  // has too many.
  std::optional<QueryCheck> LineCheck() const {
    if (too_many_)
      return std::nullopt;
    std::array<std::string_view, kTextsPerLine> texts{};
    for (std::size_t i = 0; i < count_; ++i)
      texts[i] = texts_[i];
    return CheckTexts(texts[0], texts[1], texts[2], texts[3]);
  }

  std::array<std::string, kTextsPerLine> texts_;
  std::size_t count_ = 0;    // texts begun on the current line
  bool in_text_ = false;     // the last byte read belongs to a text
  bool too_many_ = false;    // more than kTextsPerLine texts
  bool line_begun_ = false;  // a byte of the current line has been read
};

std::string Reason(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::string> AnswerLines(int input_fd, int output_fd, ReasonFunction reason) {
  std::vector<char> input(kBlockSize);
  std::string answers;
  answers.reserve(2 * kBlockSize);
  int write_error = 0;

  const auto flush = [&] {
    if (write_error == 0 && !answers.empty() && !WriteAll(output_fd, answers))
      write_error = errno;
    answers.clear();
  };
  const auto answer = [&](const std::optional<QueryCheck>& check) {
    if (check)
      AppendAnswer(answers, *check, reason);
    else
      AppendRefusal(answers, kExtraTextsReason, reason);
    if (answers.size() >= kBlockSize)
      flush();
  };

  LineSplitter splitter;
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
    splitter.Feed(input.data(), input.data() + got, answer);
  }
  splitter.Finish(answer);
  flush();
  if (write_error != 0)
    return Reason("Не удалось записать ответы", write_error);
  return std::nullopt;
}
