// Writes the questions the batch benchmarks answer: COUNT lines, the same for a
// given count, of valid and invalid texts and the 32-bit extremes, separated by
// every kind of separator, with an empty line now and then.
//
//   batch_questions COUNT > FILE

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

int main(int argc, char* argv[]) {
  long long count = 0;
  if (argc != 2 || std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), count).ec !=
                       std::errc{}) {
    std::fputs("usage: batch_questions COUNT\n", stderr);
    return 2;
  }
  constexpr std::string_view kScales[] = {"10", "20", "$14", "40", "200", "9", "abc"};
  constexpr std::string_view kSizes[] = {"1", "5", "0x5", "20", "0", "-3", "21"};
  constexpr std::string_view kPoints[] = {"0",  "1",         "-2",         "3",           "-4",
                                          "7",  "-x3",       "2147483647", "-2147483648", "-1",
                                          "12", "$FFFFFFFF", "2147483648", "1.5"};
  constexpr std::string_view kSeparators[] = {" ", "\t", ",", ";", ", ", " ; ", "\t,", "  "};
  std::mt19937 random(1);
  const auto pick = [&random](const auto& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
  };
  std::string block;
  for (long long line = 0; line < count; ++line) {
    if (line % 50 != 49) {
      block += pick(kScales);
      block += pick(kSeparators);
      block += pick(kSizes);
      block += pick(kSeparators);
      block += pick(kPoints);
      block += pick(kSeparators);
      block += pick(kPoints);
    }
    block += '\n';
    if (block.size() >= 1 << 16) {
      std::fwrite(block.data(), 1, block.size(), stdout);
      block.clear();
    }
  }
  std::fwrite(block.data(), 1, block.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
