// Fuzzes the window with sequences of searches and clears, as a user makes them
// one after another on the same window: the surface's colours and the client
// image carry over from one step to the next, which the sweep of every single
// search (tests/sweep/) does not reach.
//
// The input is a list of steps; each starts with a byte whose low two bits say
// what the step does, missing bytes reading as zero:
//   0  a valid search: bits 2-4 choose where the point may fall (anywhere in the
//      32-bit range, within the plot field, within 3 units of the origin, or one
//      coordinate each way); the next bytes are the scale M (10 + byte % 191),
//      the size R (1 + byte % (200 / M)), then X and Y, four bytes each,
//      little-endian, brought into the chosen range
//   1  the clear button
//   2  a search with entries the validation refuses, the next byte choosing them
//   3  a repaint of the whole window
// Before its first step the window is cleared, so every input starts alike.
//
// After each step the window must be what the steps so far make of it: after a
// clear the base picture of axes and frame; after a search while the search
// button is enabled, the picture of that search drawn over the base picture on a
// fresh image, checked further by the sweep's oracle, and its verdict; a search
// with the texts of the last one changes nothing while the button is disabled,
// and texts that differ make the window ready again first, as a clear does
// but keeping them. Any broken rule prints the
// steps and aborts, which libFuzzer records as a crash.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logic/query.h"
#include "plot/bitmap_font.h"
#include "plot/canvas.h"
#include "plot/fonts.h"
#include "plot/search_plot.h"
#include "raster/raster.h"
#include "tests/support/plot_oracle.h"
#include "tests/support/plot_pictures.h"
#include "tests/support/region_oracle.h"
#include "tests/support/verdicts.h"
#include "tests/support/window_controls.h"
#include "ui/frm1.h"
#include "ui/startup.h"

namespace {

// ---------------------------------------------------------------------------
// Reading the input.

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return next_ >= size_; }
  std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }

  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (unsigned shift = 0; shift < 32; shift += 8)
      word |= std::uint32_t{Byte()} << shift;
    return word;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// A value in [-reach, reach] taken from the raw word.
std::int32_t Within(std::uint32_t raw, std::int64_t reach) {
  const std::int64_t span = 2 * reach + 1;
  return static_cast<std::int32_t>(
      static_cast<std::int64_t>(raw % static_cast<std::uint64_t>(span)) - reach);
}

PointQuery ReadValidQuery(std::uint8_t mode, ByteReader& in) {
  const std::int32_t scale = kSmallestScale + in.Byte() % (kLargestScale - kSmallestScale + 1);
  const std::int32_t size = kSmallestSize + in.Byte() % (kLargestRegion / scale);
  const std::uint32_t raw_x = in.Word();
  const std::uint32_t raw_y = in.Word();

  // Points anywhere in the 32-bit range mostly fall off the image; the other
  // modes keep one or both coordinates where the marker and the label land on
  // the field, or right over the place where the shading starts.
  const std::int64_t field = 200 / scale + 1;
  auto x = static_cast<std::int32_t>(raw_x);
  auto y = static_cast<std::int32_t>(raw_y);
  switch (mode % 8) {
    case 2:
    case 3:
      x = Within(raw_x, field);
      y = Within(raw_y, field);
      break;
    case 4:
    case 7:
      x = Within(raw_x, 3);
      y = Within(raw_y, 3);
      break;
    case 5:
      x = Within(raw_x, field);
      break;
    case 6:
      y = Within(raw_y, field);
      break;
    default:
      break;
  }
  return {scale, size, x, y};
}

// Entries the validation refuses: a text that is no integer, a scale or size
// too small, a region too large for the field, a number beyond 32 bits.
struct Entries {
  const char* m;
  const char* r;
  const char* x;
  const char* y;
};
constexpr Entries kRefused[] = {
    {"", "", "", ""},        {"abc", "5", "1", "1"},  {"9", "5", "1", "1"},
    {"20", "0", "1", "1"},   {"20", "11", "1", "1"},  {"10", "5", "2147483648", "1"},
    {"10", "5", "1", "1.5"}, {"-10", "-5", "1", "1"}, {"201", "1", "0", "0"},
};

// ---------------------------------------------------------------------------
// The window and what it must show.

QApplication* g_app = nullptr;
TFrm1* g_window = nullptr;
BitmapFont* g_font = nullptr;

const WindowControls* g_controls = nullptr;

// A client image drawn apart from the window, with the surface's colours as
// drawing leaves them.
struct Picture : BasePlot {
  Picture() : BasePlot(*g_font) {}
};
const Picture* g_base = nullptr;

// The oracles of some of the scales and sizes searched so far, each checked
// against the picture of its point far away once.
std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<PlotOracle>>* g_oracles = nullptr;

std::string g_steps;  // what the input did so far, for the report

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "The window breaks a rule: %s\n  after the steps:%s\n", what.c_str(),
               g_steps.c_str());
  std::abort();
}

std::string QueryText(const PointQuery& q) {
  return " search M=" + std::to_string(q.scale) + " R=" + std::to_string(q.size) +
         " X=" + std::to_string(q.x) + " Y=" + std::to_string(q.y) + ";";
}

// What the window is expected to show and be.
struct Expected {
  bool ready = true;      // the search button enabled
  bool rejected = false;  // the error caption shown
  QString verdict;
  std::unique_ptr<Picture> picture;  // null: the base picture
};

void CheckWindow(const Expected& expected) {
  const Raster& shown = g_window->ClientImage();
  const Picture& picture = expected.picture ? *expected.picture : *g_base;
  if (!SamePixels(shown, picture.raster))
    Fail("the client image is not the picture the steps make");
  const TCanvas& surface = g_window->Surface();
  if (surface.PenColor() != picture.canvas.PenColor() ||
      surface.BrushColor() != picture.canvas.BrushColor() ||
      surface.FontColor() != picture.canvas.FontColor())
    Fail("the surface's colours are not those the steps leave");
  if (g_controls->bt_poisk->isEnabled() != expected.ready)
    Fail(expected.ready ? "the search button is disabled" : "the search button is enabled");
  if (g_controls->osh->isVisibleTo(g_window) != expected.rejected)
    Fail(expected.rejected ? "the error caption is hidden" : "the error caption shows");
  if (g_controls->edt_Rez->text() != expected.verdict)
    Fail("the result field reads \"" + g_controls->edt_Rez->text().toStdString() + "\"");
}

void Clear(Expected& expected) {
  g_steps += " clear;";
  g_controls->bt_clr->click();
  expected = Expected{};
  CheckWindow(expected);
}

void CheckWithOracle(const Picture& picture, const PointQuery& q) {
  const std::pair<std::int32_t, std::int32_t> pair{q.scale, q.size};
  auto found = g_oracles->find(pair);
  if (found == g_oracles->end()) {
    // An oracle holds a few images' worth of memory: keep the last few pairs.
    constexpr std::size_t kOraclesKept = 8;
    if (g_oracles->size() >= kOraclesKept)
      g_oracles->erase(g_oracles->begin());
    auto oracle = std::make_unique<PlotOracle>(q.scale, q.size, g_base->raster, *g_font);
    Picture far;
    DrawSearchPlot(far.canvas, {q.scale, q.size, 1'000'000, 1'000'000});
    if (std::string wrong = oracle->CheckReference(far.raster, far.canvas); !wrong.empty())
      Fail("the plot of the point far away: " + wrong);
    found = g_oracles->emplace(pair, std::move(oracle)).first;
  }
  std::uint64_t digest = 0;
  if (std::string wrong =
          found->second->CheckPoint(picture.raster, picture.canvas, q.x, q.y, digest);
      !wrong.empty())
    Fail(wrong);
}

// Types the four texts into their fields. Once a text changes, an answer or a
// refusal is gone: the window is ready, with the base picture.
void TypeTexts(const QStringList& texts, Expected& expected) {
  const QStringList before{g_controls->edt_M->text(), g_controls->edt_R->text(),
                           g_controls->edt_X->text(), g_controls->edt_Y->text()};
  g_controls->Type(texts[0], texts[1], texts[2], texts[3]);
  if (texts != before)
    expected = Expected{};
}

void SearchValid(const PointQuery& q, Expected& expected) {
  g_steps += QueryText(q);
  TypeTexts({QString::number(q.scale), QString::number(q.size), QString::number(q.x),
             QString::number(q.y)},
            expected);
  g_controls->bt_poisk->click();
  if (expected.ready) {
    auto picture = std::make_unique<Picture>();
    DrawSearchPlot(picture->canvas, q);
    CheckWithOracle(*picture, q);
    expected.picture = std::move(picture);
    expected.ready = false;
    expected.verdict = ExpectedVerdict(region_oracle::Contains(q.size, q.x, q.y));
  }
  CheckWindow(expected);
}

void SearchRefused(const Entries& entries, Expected& expected) {
  g_steps += std::string(" search \"") + entries.m + "\" \"" + entries.r + "\" \"" + entries.x +
             "\" \"" + entries.y + "\";";
  TypeTexts({QString::fromUtf8(entries.m), QString::fromUtf8(entries.r),
             QString::fromUtf8(entries.x), QString::fromUtf8(entries.y)},
            expected);
  g_controls->bt_poisk->click();
  if (expected.ready) {
    expected.ready = false;
    expected.rejected = true;
  }
  CheckWindow(expected);
}

void Repaint(const Expected& expected) {
  g_steps += " repaint;";
  g_window->repaint();
  CheckWindow(expected);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt gets an argument list of its own: it would take out of libFuzzer's the
  // options it recognises.
  static int qt_argc = 1;
  static char qt_name[] = "fuzz_plot";
  static char* qt_argv[] = {qt_name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  g_app = new QApplication(qt_argc, qt_argv);
  g_window = StartProgram(*g_app).release();
  g_window->show();
  g_controls = new WindowControls(*g_window);
  g_font = new BitmapFont(LayoutFont(kSansSerifFamily, -11));
  // Every character the plot ever writes, rendered now so that the glyph cache
  // does not grow while the fuzzer watches for leaks.
  for (const char16_t c : std::u16string_view(u"0123456789-();XY"))
    g_font->GlyphOf(c);
  g_base = new Picture;
  g_oracles = new std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<PlotOracle>>;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  g_steps.clear();
  Expected expected;
  Clear(expected);
  while (!in.AtEnd()) {
    const std::uint8_t step = in.Byte();
    switch (step % 4) {
      case 0:
        SearchValid(ReadValidQuery(static_cast<std::uint8_t>(step >> 2), in), expected);
        break;
      case 1:
        Clear(expected);
        break;
      case 2:
        SearchRefused(kRefused[in.Byte() % std::size(kRefused)], expected);
        break;
      default:
        Repaint(expected);
        break;
    }
  }
  return 0;
}
