// How fast RegionContains decides a point, compared with the cheapest point test
// there is: a single disc in 64-bit arithmetic on the same points.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "logic/region.h"
#include "tests/support/region_oracle.h"

namespace {

struct RegionSample {
  std::int32_t size;
  std::int32_t x;
  std::int32_t y;
};

constexpr std::size_t kRegionSampleCount = 4096;
constexpr std::uint64_t kRegionSeed = 20240612;
constexpr std::int32_t kMaxSize = 20;
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A coordinate in the square of half-width 2 * size around the origin, where the
// region and everything next to it lies, so that every branch of the test is taken.
std::int32_t CoordinateNearRegion(std::mt19937_64& random, std::int32_t size) {
  const auto width = static_cast<std::uint64_t>(4 * size + 1);
  return static_cast<std::int32_t>(random() % width) - 2 * size;
}

// A coordinate where the squares are largest: one of the 32-bit extremes, or any
// 32-bit value at all.
std::int32_t ExtremeCoordinate(std::mt19937_64& random) {
  constexpr std::int32_t kExtremes[] = {kInt32Min, kInt32Min + 1, kInt32Max - 1, kInt32Max};
  const std::uint64_t choice = random() % 5;
  if (choice < 4)
    return kExtremes[choice];
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
}

// Sizes 1 to 20; about one coordinate in eight is extreme. Only the raw output of
// std::mt19937_64 is used, which the C++ standard fixes, so every standard library
// makes the same points. The same 4096 points are decided over and over, so a branch
// predictor learns part of their pattern: on 65536 points the branches of
// RegionContains cost about three times as much. The figure is meant to catch a slower
// test, not to price one unpredictable point.
std::vector<RegionSample> MakeRegionSamples() {
  std::mt19937_64 random(kRegionSeed);
  const auto coordinate = [&random](std::int32_t size) {
    return random() % 8 == 0 ? ExtremeCoordinate(random) : CoordinateNearRegion(random, size);
  };
  std::vector<RegionSample> samples(kRegionSampleCount);
  for (RegionSample& sample : samples) {
    sample.size = 1 + static_cast<std::int32_t>(random() % kMaxSize);
    sample.x = coordinate(sample.size);
    sample.y = coordinate(sample.size);
  }
  return samples;
}

const std::vector<RegionSample>& RegionSamples() {
  static const std::vector<RegionSample> samples = MakeRegionSamples();
  return samples;
}

// The baseline: x² + y² <= r² in 64 bits. Each square is at most 2^62, so the sum is
// taken unsigned, where it cannot overflow.
bool InsideDisc(std::int32_t r, std::int32_t x, std::int32_t y) {
  const std::int64_t wx = x;
  const std::int64_t wy = y;
  const std::int64_t wr = r;
  return static_cast<std::uint64_t>(wx * wx) + static_cast<std::uint64_t>(wy * wy) <=
         static_cast<std::uint64_t>(wr * wr);
}

template <bool (*Contains)(std::int32_t, std::int32_t, std::int32_t)>
void DecideRandomPoints(benchmark::State& state) {
  const std::vector<RegionSample>& samples = RegionSamples();
  for (auto _ : state) {
    for (const RegionSample& sample : samples) {
      benchmark::DoNotOptimize(Contains(sample.size, sample.x, sample.y));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}

void RegionContainsOnRandomPoints(benchmark::State& state) {
  DecideRandomPoints<RegionContains>(state);

  // Checked outside the timing, so a test that is fast because it is wrong fails the run.
  for (const RegionSample& sample : RegionSamples()) {
    if (RegionContains(sample.size, sample.x, sample.y) !=
        region_oracle::Contains(sample.size, sample.x, sample.y)) {
      const std::string message = "RegionContains(" + std::to_string(sample.size) + ", " +
                                  std::to_string(sample.x) + ", " + std::to_string(sample.y) +
                                  ") disagrees with the region read apart from the program";
      state.SkipWithError(message.c_str());
      return;
    }
  }
}

void InsideDiscOnRandomPoints(benchmark::State& state) {
  DecideRandomPoints<InsideDisc>(state);
}

}  // namespace

BENCHMARK(RegionContainsOnRandomPoints)->Name("RegionContains/random_points");
BENCHMARK(InsideDiscOnRandomPoints)->Name("plain_disc/random_points");
