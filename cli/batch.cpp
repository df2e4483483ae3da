#include "cli/batch.h"

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <vector>

#include "cli/csv_answers.h"
#include "cli/descriptor_io.h"
#include "cli/input_encoding.h"
#include "cli/question_lines.h"
#include "cli/system_error_text.h"

namespace {

// Input is read, and answers are written, in blocks of about this size.
constexpr std::size_t kBlockSize = 64 * 1024;

std::string Reason(const char* what, int error) {
  return std::string(what) + ": " + SystemErrorText(error) + ".";
}

// The check of a line's texts, those it lacks taken as empty; none when it holds
// more than four.
std::optional<QueryCheck> CheckLine(const QuestionLine& line) {
  if (line.text_count > kTextsPerLine)
    return std::nullopt;
  return CheckTexts(line.texts[0], line.texts[1], line.texts[2], line.texts[3]);
}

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
  const auto answer = [&](const QuestionLine& line) {
    const std::optional<QueryCheck> check = CheckLine(line);
    if (format == AnswerFormat::kCsv)
      csv.AppendRow(answers, line, check);
    else
      AppendLineAnswer(answers, check, reason);
    if (answers.size() >= kBlockSize)
      flush();
  };
  if (format == AnswerFormat::kCsv)
    csv.AppendHeader(answers);

  InputDecoder decoder;
  QuestionLineSplitter splitter;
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
    const std::string_view text =
        decoder.Decode(std::string_view(input.data(), static_cast<std::size_t>(got)));
    splitter.Feed(text.data(), text.data() + text.size(), answer);
  }
  const std::string_view rest = decoder.Finish();
  splitter.Feed(rest.data(), rest.data() + rest.size(), answer);
  splitter.Finish(answer);
  flush();
  if (write_error != 0)
    return Reason("Не удалось записать ответы", write_error);
  return std::nullopt;
}
