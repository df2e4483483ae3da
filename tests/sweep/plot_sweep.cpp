// Draws the search plot for every valid scale and size and for every point whose
// marker or label reaches the client image, and checks each picture with the
// oracle of plot_oracle.h. Any other point draws the picture of a point far away,
// which is checked for every pair too, together with the four corners of the
// 32-bit range.
//
//   plot_sweep [--every N] [--threads N] [--scale M] [--hashes FILE]
//
// It also lists the pairs whose tick labels, for the point far away, moved away
// from the places the plot gives them, because there they would touch a letter,
// an arrowhead, an axis where it stays red, a tick or another label.
//
// --every N draws only every N-th on-image position of each pair (the reference
// and the corners always); --scale M only the pairs of that scale. Prints the number of pictures,
// the failures with their first few queries, the time taken and a digest of every picture drawn,
// which names the pictures exactly so that two builds can be compared; exits 1 on any failure.
// --hashes FILE also writes one line per picture, "M R X Y hash", the point far
// away included, so that two builds' files name the very pictures that differ; a
// picture whose tick labels stand elsewhere than for the point far away, kept
// clear of the point, has " moved" after its hash.

#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "logic/query.h"
#include "plot/bitmap_font.h"
#include "plot/canvas.h"
#include "plot/fonts.h"
#include "plot/geometry.h"
#include "plot/search_plot.h"
#include "raster/raster.h"
#include "tests/support/plot_oracle.h"
#include "tests/support/plot_pictures.h"

namespace {

// A point this many units away lies off the image at every scale.
constexpr std::int32_t kFarAway = 1'000'000;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Farther than this from the image no marker or label of an on-image point
// starts, in pixels: longer than the longest label of a point near the image.
constexpr std::int64_t kLabelReach = 300;
constexpr std::size_t kFailuresShown = 10;

struct Options {
  std::int64_t every = 1;
  unsigned threads = 2;
  std::int32_t scale = 0;  // every scale
  std::string hashes;      // no file
};

struct Failure {
  PointQuery query;
  std::string what;
};

// What the threads share: the pairs still to do and what they found.
struct Sweep {
  std::vector<PointQuery> pairs;  // scale and size; x and y unused
  std::atomic<std::size_t> next{0};
  std::atomic<std::uint64_t> pictures{0};
  std::vector<std::uint64_t> digests;     // one per pair
  std::vector<std::string> moved_labels;  // one per pair: its labels off their places
  std::vector<std::string> hash_lines;    // one per pair, when asked for
  std::mutex failures_lock;
  std::vector<Failure> failures;
  std::size_t failure_count = 0;

  void Fail(const PointQuery& query, std::string what) {
    const std::lock_guard<std::mutex> lock(failures_lock);
    ++failure_count;
    if (failures.size() < kFailuresShown)
      failures.push_back({query, std::move(what)});
  }
};

// One thread's image and surface, drawn over a copy of the base picture each
// time, with the surface's colours and pen as the base picture leaves them.
class Painter {
 public:
  Painter(const BasePlot& base, BitmapFont& font)
      : base_(base), raster_(base.raster), canvas_(raster_, font) {}

  // Draws the query's plot; picture() and surface() then show it.
  void Draw(const PointQuery& query) {
    raster_ = base_.raster;
    canvas_.SetPenColor(base_.canvas.PenColor());
    canvas_.SetBrushColor(base_.canvas.BrushColor());
    canvas_.SetFontColor(base_.canvas.FontColor());
    canvas_.MoveTo(base_.canvas.PenX(), base_.canvas.PenY());
    DrawSearchPlot(canvas_, query);
  }
  const Raster& picture() const { return raster_; }
  const TCanvas& surface() const { return canvas_; }

 private:
  const BasePlot& base_;
  Raster raster_;
  TCanvas canvas_;
};

// Every point of the pair whose marker or label reaches the image, row by row.
std::vector<PointQuery> OnImagePoints(const PointQuery& pair, BitmapFont& font) {
  const std::int64_t m = pair.scale;
  const auto units = [m](std::int64_t pixels) {
    return static_cast<std::int32_t>(pixels >= 0 ? (pixels + m - 1) / m : -((-pixels) / m));
  };
  const std::int32_t x_first = units(-kLabelReach - kPlotOrigin) - 1;
  const std::int32_t x_last = units(kClientWidth - kPlotOrigin) + 1;
  const std::int32_t y_first = units(kPlotOrigin - kClientHeight) - 1;
  const std::int32_t y_last = units(kPlotOrigin + kLabelReach) + 1;
  std::vector<PointQuery> points;
  for (std::int32_t y = y_last; y >= y_first; --y) {
    for (std::int32_t x = x_first; x <= x_last; ++x) {
      if (PointReachesImage(pair.scale, x, y, font))
        points.push_back({pair.scale, pair.size, x, y});
    }
  }
  return points;
}

void SweepPair(Sweep& sweep, std::size_t index, const Options& options, const BasePlot& base,
               BitmapFont& font, Painter& painter) {
  const PointQuery pair = sweep.pairs[index];
  PlotOracle oracle(pair.scale, pair.size, base.raster, font);
  const PointQuery far{pair.scale, pair.size, kFarAway, kFarAway};
  std::uint64_t pictures = 1;
  painter.Draw(far);
  if (std::string wrong = oracle.CheckReference(painter.picture(), painter.surface());
      !wrong.empty()) {
    sweep.Fail(far, "point far away: " + wrong);
    sweep.pictures += pictures;
    return;
  }
  std::uint64_t digest = oracle.ReferenceDigest();
  sweep.moved_labels[index] = oracle.MovedLabels();
  std::string hash_lines;
  const auto hash_line = [&](const PointQuery& query, std::uint64_t hash, bool moved) {
    if (options.hashes.empty())
      return;
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %d %d %016llx%s\n", static_cast<int>(query.scale),
                  static_cast<int>(query.size), static_cast<int>(query.x),
                  static_cast<int>(query.y), static_cast<unsigned long long>(hash),
                  moved ? " moved" : "");
    hash_lines += line;
  };
  hash_line(far, digest, false);

  std::vector<PointQuery> points = OnImagePoints(pair, font);
  std::vector<PointQuery> chosen;
  const auto phase = static_cast<std::int64_t>(index) % options.every;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (static_cast<std::int64_t>(i) % options.every == phase)
      chosen.push_back(points[i]);
  }
  for (const std::int32_t x : {kMin, kMax}) {
    for (const std::int32_t y : {kMin, kMax})
      chosen.push_back({pair.scale, pair.size, x, y});
  }
  for (const PointQuery& query : chosen) {
    ++pictures;
    painter.Draw(query);
    if (std::string wrong =
            oracle.CheckPoint(painter.picture(), painter.surface(), query.x, query.y, digest);
        !wrong.empty()) {
      sweep.Fail(query, wrong);
    }
    hash_line(query, oracle.PictureHash(), oracle.PointMovedTickLabels());
  }
  sweep.digests[index] = digest;
  sweep.hash_lines[index] = std::move(hash_lines);
  sweep.pictures += pictures;
}

void Work(Sweep& sweep, const Options& options, const BasePlot& base, BitmapFont& font) {
  Painter painter(base, font);
  for (std::size_t index = sweep.next++; index < sweep.pairs.size(); index = sweep.next++)
    SweepPair(sweep, index, options, base, font, painter);
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc)
      return false;
    if (arg == "--hashes") {
      options.hashes = argv[++i];
      continue;
    }
    const long value = std::strtol(argv[++i], nullptr, 10);
    if (value < 1 || value > 1'000'000)
      return false;
    if (arg == "--every")
      options.every = value;
    else if (arg == "--threads")
      options.threads = static_cast<unsigned>(value);
    else if (arg == "--scale")
      options.scale = static_cast<std::int32_t>(value);
    else
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--every N] [--threads N] [--scale M] [--hashes FILE]\n",
                 argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QGuiApplication app(qt_argc, argv);
  InstallFontSubstitutes();

  // Each thread measures texts with a font of its own, whose glyphs are all
  // rendered here, before the threads start, so that no thread renders any.
  std::vector<std::unique_ptr<BitmapFont>> fonts;
  for (unsigned i = 0; i < options.threads; ++i) {
    fonts.push_back(std::make_unique<BitmapFont>(LayoutFont(kSansSerifFamily, -11)));
    for (const char16_t c : std::u16string_view(u"0123456789-();XY"))
      fonts.back()->GlyphOf(c);
  }
  const BasePlot base(*fonts.front());

  Sweep sweep;
  for (std::int32_t m = kSmallestScale; m <= kLargestScale; ++m) {
    if (options.scale != 0 && m != options.scale)
      continue;
    for (std::int32_t r = kSmallestSize; m * r <= kLargestRegion; ++r)
      sweep.pairs.push_back({m, r, 0, 0});
  }
  sweep.digests.assign(sweep.pairs.size(), 0);
  sweep.moved_labels.assign(sweep.pairs.size(), {});
  sweep.hash_lines.assign(sweep.pairs.size(), {});

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < options.threads; ++i)
    threads.emplace_back(Work, std::ref(sweep), std::cref(options), std::cref(base),
                         std::ref(*fonts[i]));
  for (std::thread& thread : threads)
    thread.join();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  std::uint64_t digest = 0;
  for (const std::uint64_t pair_digest : sweep.digests)
    digest = (digest ^ pair_digest) * 0x100000001B3 + 1;

  std::printf("Search plot sweep: %zu (M, R) pairs, %llu pictures (%s), %u threads, %.1f s\n",
              sweep.pairs.size(), static_cast<unsigned long long>(sweep.pictures.load()),
              options.every == 1
                  ? "every on-image position"
                  : ("every " + std::to_string(options.every) + "th position").c_str(),
              options.threads, seconds.count());
  std::printf("Picture digest: %016llx\n", static_cast<unsigned long long>(digest));
  std::size_t moved = 0;
  for (const std::string& labels : sweep.moved_labels)
    moved += labels.empty() ? 0U : 1U;
  std::printf("Pairs whose tick labels stand away from their places: %zu\n", moved);
  for (std::size_t i = 0; i < sweep.pairs.size(); ++i) {
    if (!sweep.moved_labels[i].empty()) {
      std::printf("  M=%d R=%d: %s\n", sweep.pairs[i].scale, sweep.pairs[i].size,
                  sweep.moved_labels[i].c_str());
    }
  }
  if (!options.hashes.empty()) {
    std::ofstream file(options.hashes);
    for (const std::string& lines : sweep.hash_lines)
      file << lines;
    if (!file.flush()) {
      std::fprintf(stderr, "cannot write %s\n", options.hashes.c_str());
      return 2;
    }
  }
  std::printf("Failures: %zu\n", sweep.failure_count);
  for (const Failure& failure : sweep.failures) {
    std::printf("  M=%d R=%d X=%d Y=%d: %s\n", static_cast<int>(failure.query.scale),
                static_cast<int>(failure.query.size), static_cast<int>(failure.query.x),
                static_cast<int>(failure.query.y), failure.what.c_str());
  }
  return sweep.failure_count == 0 ? 0 : 1;
}
