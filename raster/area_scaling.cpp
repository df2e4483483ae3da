#include "raster/area_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Shares are fixed-point fractions of this whole.
constexpr std::uint32_t kWhole = 1U << 16;

// One source pixel under a result pixel, with its share of the result pixel's area.
struct Share {
  int source;
  std::uint32_t weight;  // in 1/kWhole; a result pixel's shares add up to kWhole
};

// For each result pixel along one axis, the source pixels it covers and their
// shares: result pixel j covers source [j / factor, (j + 1) / factor), cut at the
// source's end.
std::vector<std::vector<Share>> SharesAlong(int source_size, int result_size, double factor) {
  std::vector<std::vector<Share>> all(static_cast<std::size_t>(result_size));
  for (int j = 0; j < result_size; ++j) {
    const double low = j / factor;
    const double high = std::min((j + 1) / factor, static_cast<double>(source_size));
    const double covered = high - low;
    std::vector<Share>& shares = all[static_cast<std::size_t>(j)];
    std::uint32_t given = 0;
    const int first = static_cast<int>(std::floor(low));
    const int last = std::min(static_cast<int>(std::ceil(high)), source_size) - 1;
    for (int i = first; i <= last; ++i) {
      const double overlap = std::min(high, i + 1.0) - std::max(low, static_cast<double>(i));
      const auto weight = static_cast<std::uint32_t>(std::lround(overlap / covered * kWhole));
      if (weight == 0)
        continue;
      shares.push_back({i, weight});
      given += weight;
    }
    // Rounding may leave the shares a little off the whole; the largest takes the
    // difference, so that a plain area keeps its colour exactly.
    auto largest =
        std::max_element(shares.begin(), shares.end(),
                         [](const Share& a, const Share& b) { return a.weight < b.weight; });
    largest->weight = largest->weight + kWhole - given;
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
  result.width = static_cast<int>(std::ceil(width * factor));
  result.height = static_cast<int>(std::ceil(height * factor));
  const auto result_width = static_cast<std::size_t>(result.width);
  const auto source_width = static_cast<std::size_t>(width);
  const std::vector<std::vector<Share>> columns = SharesAlong(width, result.width, factor);
  const std::vector<std::vector<Share>> rows = SharesAlong(height, result.height, factor);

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
