#include "raster/area_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace {

// Shares are fixed-point fractions of this whole.
constexpr std::uint32_t kWhole = 1U << 16;

// The largest denominator looked for in a factor, and the step a factor is
// rounded to when none fits: Qt's own step for a screen's scale.
constexpr std::int64_t kLargestDenominator = 1 << 16;

// The factor as numerator / denominator, both positive.
struct Fraction {
  std::int64_t numerator;
  std::int64_t denominator;
};

// The fraction the platform meant by `factor` (see the header): the first
// convergent of its continued fraction within a relative 2^-40 of it, which is
// far above the rounding error of a double and far below the gap between two
// fractions with denominators up to kLargestDenominator.
Fraction FactorAsFraction(double factor) {
  const double tolerance = factor * std::ldexp(1.0, -40);
  // The last two convergents, h/k, with the usual seeds 1/0 and 0/1.
  std::int64_t h = 1;
  std::int64_t k = 0;
  std::int64_t h_before = 0;
  std::int64_t k_before = 1;
  double rest = factor;
  for (;;) {
    const double whole = std::floor(rest);
    // The first term is at most the factor; a later one beyond the largest
    // denominator would make a denominator beyond it too, so the products below
    // stay far inside 64 bits.
    if (k > 0 && whole > static_cast<double>(kLargestDenominator))
      break;
    const auto term = static_cast<std::int64_t>(whole);
    const std::int64_t next_h = term * h + h_before;
    const std::int64_t next_k = term * k + k_before;
    if (next_k > kLargestDenominator)
      break;
    h_before = h;
    k_before = k;
    h = next_h;
    k = next_k;
    const double fraction_left = rest - whole;
    if (std::fabs(factor - static_cast<double>(h) / static_cast<double>(k)) <= tolerance ||
        fraction_left == 0)
      return {h, k};
    rest = 1 / fraction_left;
  }
  const auto steps = static_cast<std::int64_t>(std::llround(factor * kLargestDenominator));
  return {steps, kLargestDenominator};
}

// ceil(size * fraction), or nothing when that is no int.
std::optional<int> ScaledSize(int size, Fraction fraction) {
  const std::int64_t scaled =
      (std::int64_t{size} * fraction.numerator + fraction.denominator - 1) / fraction.denominator;
  if (scaled > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(scaled);
}

// One source pixel under a result pixel, with its share of the result pixel's area.
struct Share {
  int source;
  std::uint32_t weight;  // in 1/kWhole; a result pixel's shares add up to kWhole
};

// a / b rounded to the nearest whole, for a >= 0 and b > 0.
std::int64_t RoundedQuotient(std::int64_t a, std::int64_t b) {
  return (2 * a + b) / (2 * b);
}

// For each result pixel along one axis, the source pixels it covers and their
// shares. Measured in 1/numerator of a source pixel, source pixel i spans
// [i * numerator, (i + 1) * numerator) and result pixel j spans
// [j * denominator, (j + 1) * denominator), cut at the source's end; every
// result pixel starts before that end, so each covers some source.
std::vector<std::vector<Share>> SharesAlong(int source_size, int result_size, Fraction fraction) {
  const std::int64_t p = fraction.numerator;
  const std::int64_t q = fraction.denominator;
  const std::int64_t source_end = std::int64_t{source_size} * p;
  std::vector<std::vector<Share>> all(static_cast<std::size_t>(result_size));
  for (int j = 0; j < result_size; ++j) {
    const std::int64_t low = std::int64_t{j} * q;
    const std::int64_t high = std::min(low + q, source_end);
    const std::int64_t covered = high - low;
    std::vector<Share>& shares = all[static_cast<std::size_t>(j)];
    // Each share is the rounded running total less the rounded total before it,
    // so the shares add up to kWhole exactly and a plain area keeps its colour.
    std::int64_t total = 0;
    std::int64_t given = 0;
    for (std::int64_t i = low / p; i <= (high - 1) / p; ++i) {
      total += std::min(high, (i + 1) * p) - std::max(low, i * p);
      const std::int64_t running = RoundedQuotient(total * kWhole, covered);
      const auto weight = static_cast<std::uint32_t>(running - given);
      given = running;
      if (weight != 0)
        shares.push_back({static_cast<int>(i), weight});
    }
  }
  return all;
}

constexpr int kChannels = 3;

std::uint32_t Channel(std::uint32_t pixel, int channel) {
  return (pixel >> (8 * channel)) & 0xFFU;
}

}  // namespace

ScaledPicture ScaleByArea(const std::uint32_t* pixels, int width, int height, double factor) {
  ScaledPicture result;
  if (!(factor >= kSmallestScaleFactor && factor <= kLargestScaleFactor) || width <= 0 ||
      height <= 0)
    return result;
  const Fraction fraction = FactorAsFraction(factor);
  const std::optional<int> scaled_width = ScaledSize(width, fraction);
  const std::optional<int> scaled_height = ScaledSize(height, fraction);
  if (!scaled_width || !scaled_height)
    return result;
  result.width = *scaled_width;
  result.height = *scaled_height;
  const auto result_width = static_cast<std::size_t>(result.width);
  const auto source_width = static_cast<std::size_t>(width);
  const std::vector<std::vector<Share>> columns = SharesAlong(width, result.width, fraction);
  const std::vector<std::vector<Share>> rows = SharesAlong(height, result.height, fraction);

  // First across: every source row at the result's width, each channel in
  // 1/kWhole steps.
  std::vector<std::uint32_t> across(static_cast<std::size_t>(height) * result_width * kChannels);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::uint32_t* source_row = pixels + y * source_width;
    std::uint32_t* row = across.data() + y * result_width * kChannels;
    for (std::size_t x = 0; x < result_width; ++x) {
      for (const Share& share : columns[x]) {
        const std::uint32_t pixel = source_row[static_cast<std::size_t>(share.source)];
        for (int c = 0; c < kChannels; ++c)
          row[x * kChannels + static_cast<std::size_t>(c)] += share.weight * Channel(pixel, c);
      }
    }
  }

  // Then down, rounding each channel to the nearest whole value.
  result.pixels.assign(result_width * static_cast<std::size_t>(result.height), 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(result.height); ++y) {
    for (std::size_t x = 0; x < result_width; ++x) {
      std::uint32_t pixel = 0xFF000000U;
      for (int c = 0; c < kChannels; ++c) {
        std::uint64_t sum = 0;
        for (const Share& share : rows[y]) {
          const std::size_t at =
              (static_cast<std::size_t>(share.source) * result_width + x) * kChannels +
              static_cast<std::size_t>(c);
          sum += std::uint64_t{share.weight} * across[at];
        }
        const auto value = static_cast<std::uint32_t>((sum + (std::uint64_t{1} << 31)) >> 32);
        pixel |= value << (8 * c);
      }
      result.pixels[y * result_width + x] = pixel;
    }
  }
  return result;
}
