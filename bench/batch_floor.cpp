// The floor the batch check is measured against: the least a reader of the same
// questions does. It reads standard input in blocks, splits each line at the
// separators, converts its first four texts with std::from_chars and writes a
// fixed word for every line, in blocks, with no checks beyond that.

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsSeparator(char byte) {
  return byte == ' ' || byte == '\t' || byte == ',' || byte == ';' || byte == '\r';
}

void Flush(std::string& out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t written = write(STDOUT_FILENO, out.data() + done, out.size() - done);
    if (written <= 0)
      _exit(2);
    done += static_cast<std::size_t>(written);
  }
  out.clear();
}

// Converts the line's texts, as many as four; gives their sum, so that the
// conversions are not left out.
std::int64_t ConvertLine(std::string_view line) {
  std::int64_t sum = 0;
  std::size_t at = 0;
  for (int text = 0; text < 4; ++text) {
    while (at < line.size() && IsSeparator(line[at]))
      ++at;
    std::size_t end = at;
    while (end < line.size() && !IsSeparator(line[end]))
      ++end;
    std::int32_t value = 0;
    std::from_chars(line.data() + at, line.data() + end, value);
    sum += value;
    at = end;
  }
  return sum;
}

}  // namespace

int main() {
  constexpr std::size_t kBlock = 64 * 1024;
  constexpr std::string_view kWord = "Принадлежит\n";
  std::vector<char> input(kBlock);
  std::string line;
  std::string out;
  std::int64_t total = 0;
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, input.data(), input.size());
    if (got < 0)
      return 2;
    if (got == 0)
      break;
    for (ssize_t i = 0; i < got; ++i) {
      if (input[static_cast<std::size_t>(i)] != '\n') {
        line += input[static_cast<std::size_t>(i)];
        continue;
      }
      total += ConvertLine(line);
      line.clear();
      out += kWord;
      if (out.size() >= kBlock)
        Flush(out);
    }
  }
  if (!line.empty()) {
    total += ConvertLine(line);
    out += kWord;
  }
  Flush(out);
  // The sum decides nothing but keeps the conversions from being optimised away.
  return total == 1 ? 1 : 0;
}
