#include "cli/csv_answers.h"

#include <algorithm>
#include <string_view>

#include "cli/pupil_answer.h"
#include "cli/solution_command.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCellSeparator = ";";
constexpr std::string_view kRowEnd = "\r\n";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kCutMark = "…";

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t Utf8CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t i) {
    return i < text.size() && (byte(i) & 0xC0) == 0x80;
  };
  const unsigned char first = byte(0);
  if (first < 0x80)
    return 1;
  if (first >= 0xC2 && first <= 0xDF)
    return continuation(1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    if (!continuation(1) || !continuation(2))
      return 0;
    // Neither an overlong form nor a surrogate.
    if ((first == 0xE0 && byte(1) < 0xA0) || (first == 0xED && byte(1) > 0x9F))
      return 0;
    return 3;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    if (!continuation(1) || !continuation(2) || !continuation(3))
      return 0;
    if ((first == 0xF0 && byte(1) < 0x90) || (first == 0xF4 && byte(1) > 0x8F))
      return 0;
    return 4;
  }
  return 0;
}

// Appends `text` to `out`, each byte that starts no UTF-8 character as U+FFFD.
void AppendAsUtf8(std::string& out, std::string_view text) {
  // Numbers, the usual texts, are ASCII, which is UTF-8 as it stands.
  if (std::all_of(text.begin(), text.end(),
                  [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    out += text;
    return;
  }
  while (!text.empty()) {
    const std::size_t length = Utf8CharacterLength(text);
    if (length == 0) {
      out += kReplacementCharacter;
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
}

// Whether a spreadsheet would take the text for a formula and run it: it begins
// with one of the signs that start a formula, and is not a plain number such as
// "-2", which stays a number. Such a text is kept a text by a leading apostrophe.
bool ReadsAsFormula(std::string_view text) {
  if (text.empty() || std::string_view("=+-@").find(text.front()) == std::string_view::npos)
    return false;
  const std::string_view digits = text.substr(1);
  const bool plain_number =
      (text.front() == '-' || text.front() == '+') && !digits.empty() &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  return !plain_number;
}

void AppendCell(std::string& out, std::string_view cell) {
  if (cell.find_first_of(";,\t\"\r\n") == std::string_view::npos) {
    out += cell;
    return;
  }
  out += '"';
  for (const char byte : cell) {
    if (byte == '"')
      out += '"';
    out += byte;
  }
  out += '"';
}

}  // namespace

void CsvAnswerWriter::AppendText(std::string& out, std::string_view text) {
  cell_.clear();
  // A pupil's text is data: the file must not run it when the teacher opens it.
  if (ReadsAsFormula(text))
    cell_ += '\'';
  if (text.size() > kLongestFieldText) {
    AppendAsUtf8(cell_, text.substr(0, kLongestFieldText));
    cell_ += kCutMark;
  } else {
    AppendAsUtf8(cell_, text);
  }
  AppendCell(out, cell_);
}

void CsvAnswerWriter::AppendHeader(std::string& out, const QuestionLine* header,
                                   const ClassColumns* columns) {
  out += kByteOrderMark;
  if (header == nullptr || columns == nullptr) {
    out += "M;R;X;Y;";
  } else {
    columns_ = *columns;
    for (std::size_t i = 0; i < columns_->width; ++i) {
      if (columns_->echoed[i]) {
        AppendText(out, header->texts[i]);
        out += kCellSeparator;
      }
    }
  }
  // The program's answer has the name it has beside a pupil's, so that a table
  // read back is the same table and a pupil's «Ответ» is never taken for it.
  out += kRightAnswerColumn;
  if (columns_ && columns_->pupil_answer) {
    out += kCellSeparator;
    out += kMarkColumn;
  }
  if (reason_ != nullptr) {
    out += kCellSeparator;
    out += reason_ == SolutionReasonText ? kSolutionColumn : kReasonColumn;
  }
  out += kRowEnd;
}

int CsvAnswerWriter::AppendRow(std::string& out, const QuestionLine& row,
                               const QuestionLine& question) {
  // A row left empty in the spreadsheet stays an empty row of the table.
  if (!row.too_long && row.text_count == 0) {
    out += kRowEnd;
    return kInvalidStatus;
  }
  if (columns_) {
    for (std::size_t i = 0; i < columns_->width; ++i) {
      if (columns_->echoed[i]) {
        AppendText(out, row.texts[i]);
        out += kCellSeparator;
      }
    }
  } else {
    for (std::size_t i = 0; i < kTextsPerLine; ++i) {
      AppendText(out, row.texts[i]);
      out += kCellSeparator;
    }
  }
  // The answer line is the answer, then a tab and the reason when there is one.
  answer_.clear();
  const int status = AppendLineAnswer(answer_, question, reason_);
  std::string_view answer = answer_;
  if (!answer.empty() && answer.back() == '\n')
    answer.remove_suffix(1);
  const std::size_t tab = answer.find('\t');
  AppendCell(out, answer.substr(0, tab));
  if (columns_ && columns_->pupil_answer)
    AppendMark(out, row.texts[*columns_->pupil_answer], status);
  if (reason_ != nullptr) {
    out += kCellSeparator;
    if (tab != std::string_view::npos)
      AppendCell(out, answer.substr(tab + 1));
  }
  out += kRowEnd;
  return status;
}

void CsvAnswerWriter::AppendMark(std::string& out, std::string_view pupil_answer, int status) {
  out += kCellSeparator;
  // A pupil who gave no answer gets no mark, and is not counted.
  if (pupil_answer.empty())
    return;
  ++pupil_answers_;
  const bool right = PupilAnswerIsRight(pupil_answer, status);
  right_answers_ += right ? 1 : 0;
  out += right ? "верно" : "неверно";
}

void CsvAnswerWriter::AppendSummary(std::string& out) const {
  if (!columns_ || !columns_->pupil_answer)
    return;
  out += kSummaryText;
  // Under the marks: how many answers are right of how many there are.
  const auto echoed = static_cast<std::size_t>(
      std::count(columns_->echoed.begin(),
                 columns_->echoed.begin() + static_cast<std::ptrdiff_t>(columns_->width), true));
  for (std::size_t i = 1; i < echoed + 2; ++i)
    out += kCellSeparator;
  out += "верно " + std::to_string(right_answers_) + " из " + std::to_string(pupil_answers_);
  out += kRowEnd;
}
