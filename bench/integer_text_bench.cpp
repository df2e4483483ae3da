// How fast ParseIntegerText reads the texts users type, compared with the standard
// library's own decimal reader, and whether its cost per byte stays the same on a
// text a thousand times longer.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "logic/integer_text.h"

namespace {

// A decimal text and the number it was made from.
struct DecimalSample {
  std::string text;
  std::int32_t value;
};

constexpr std::size_t kMixedSampleCount = 4096;
constexpr std::uint64_t kMixedSeed = 20240611;
constexpr std::int64_t kMaxPositive = 2147483647;
constexpr std::int64_t kMaxNegativeMagnitude = 2147483648;

std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i)
    power *= 10;
  return power;
}

// Texts of 1 to 11 characters: 1 to 10 digits, equally often, and a minus sign on
// about a quarter of them, so short everyday numbers and the longest 32-bit ones both
// appear. Only the raw output of std::mt19937_64 is used, which the C++ standard
// fixes, so every standard library makes the same texts.
std::vector<DecimalSample> MakeMixedDecimalSamples() {
  std::mt19937_64 random(kMixedSeed);
  std::vector<DecimalSample> samples;
  samples.reserve(kMixedSampleCount);
  while (samples.size() < kMixedSampleCount) {
    const int digit_count = 1 + static_cast<int>(random() % 10);
    const bool negative = random() % 4 == 0;
    const std::int64_t lowest = digit_count == 1 ? 0 : PowerOfTen(digit_count - 1);
    std::int64_t highest = PowerOfTen(digit_count) - 1;
    if (digit_count == 10)
      highest = negative ? kMaxNegativeMagnitude : kMaxPositive;
    const auto span = static_cast<std::uint64_t>(highest - lowest + 1);
    const std::int64_t magnitude = lowest + static_cast<std::int64_t>(random() % span);
    const auto value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);

    char buffer[16];
    const std::to_chars_result written = std::to_chars(std::begin(buffer), std::end(buffer), value);
    samples.push_back({std::string(std::begin(buffer), written.ptr), value});
  }
  return samples;
}

const std::vector<DecimalSample>& MixedDecimalSamples() {
  static const std::vector<DecimalSample> samples = MakeMixedDecimalSamples();
  return samples;
}

// std::from_chars held to the same contract as ParseIntegerText: the whole text is
// the number, or there is no value.
std::optional<std::int32_t> FromCharsWholeText(std::string_view text) {
  std::int32_t value = 0;
  const std::from_chars_result result = std::from_chars(text.begin(), text.end(), value);
  if (result.ec != std::errc{} || result.ptr != text.end())
    return std::nullopt;
  return value;
}

// Times one reader on the mixed texts, then checks every answer outside the timing,
// so a reader that is fast because it is wrong fails the run.
template <std::optional<std::int32_t> (*Read)(std::string_view)>
void ReadMixedDecimalTexts(benchmark::State& state, const char* reader_name) {
  const std::vector<DecimalSample>& samples = MixedDecimalSamples();
  for (auto _ : state) {
    for (const DecimalSample& sample : samples) {
      std::optional<std::int32_t> value = Read(sample.text);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));

  for (const DecimalSample& sample : samples) {
    if (Read(sample.text) != sample.value) {
      const std::string message = std::string(reader_name) + "(\"" + sample.text +
                                  "\") does not give " + std::to_string(sample.value);
      state.SkipWithError(message.c_str());
      return;
    }
  }
}

void ParseIntegerTextOnMixedDecimal(benchmark::State& state) {
  ReadMixedDecimalTexts<ParseIntegerText>(state, "ParseIntegerText");
}

void FromCharsOnMixedDecimal(benchmark::State& state) {
  ReadMixedDecimalTexts<FromCharsWholeText>(state, "from_chars");
}

// A text of state.range(0) bytes: zeros, then a single 7. Leading zeros are allowed
// at any length, so the whole text has to be read to find the number.
void ParseIntegerTextOnLeadingZeros(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  std::string text(length - 1, '0');
  text.push_back('7');
  for (auto _ : state) {
    std::optional<std::int32_t> value = ParseIntegerText(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));

  if (ParseIntegerText(text) != 7) {
    const std::string message =
        "ParseIntegerText on " + std::to_string(length - 1) + " zeros and a 7 does not give 7";
    state.SkipWithError(message.c_str());
  }
}

}  // namespace

BENCHMARK(ParseIntegerTextOnMixedDecimal)->Name("ParseIntegerText/mixed_decimal");
BENCHMARK(FromCharsOnMixedDecimal)->Name("from_chars/mixed_decimal");
BENCHMARK(ParseIntegerTextOnLeadingZeros)
    ->Name("ParseIntegerText/leading_zeros")
    ->ArgName("bytes")
    ->Arg(1024)
    ->Arg(1024 * 1024);
