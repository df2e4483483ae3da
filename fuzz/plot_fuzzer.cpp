// Fuzzes the search plot (DrawSearchPlot) with valid queries: any scale and size
// the validation lets through and any 32-bit point, drawn over the base picture
// of axes and frame on a fresh client image, as the window draws it.
//
// Input layout, missing bytes reading as zero so that every input is a query:
//   byte 0      the mode: bits 0-2 choose where the point may fall (anywhere in
//               the 32-bit range, within the plot field, within 3 units of the
//               origin, or one coordinate each way), bits 3-7 shift the grid of
//               pixels the shading check samples
//   byte 1      the scale M, 10 + byte % 191
//   byte 2      the size R, 1 + byte % (200 / M), so that M * R <= 200
//   bytes 3-6   X, little-endian, brought into the chosen range
//   bytes 7-10  Y, the same way
//
// After each search the picture is checked against what must hold wherever the
// point lies, and against a reference: the same scale and size with the point far
// off the image. Any broken rule prints the query and aborts, which libFuzzer
// records as a crash; AddressSanitizer meanwhile catches writes past the image.

#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "appearance.h"
#include "axes.h"
#include "bitmap_font.h"
#include "canvas.h"
#include "colors.h"
#include "plot_geometry.h"
#include "query.h"
#include "raster.h"
#include "search_plot.h"

namespace {

constexpr std::int64_t O = kPlotOrigin;
// Where the reference puts its point: far beyond the image for every scale.
constexpr std::int32_t kFarAway = 1'000'000;
// Shading is required only this many pixels inside the region, away from the
// outline, the axes and the ticks.
constexpr double kShadingDepth = 2.0;

// The application and the font live as long as the process; both are made in
// LLVMFuzzerInitialize, and so are the base picture and the references below.
BitmapFont* g_font = nullptr;

// ---------------------------------------------------------------------------
// Reading the input.

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }

  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8)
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
  return static_cast<std::int32_t>(static_cast<std::int64_t>(raw % span) - reach);
}

struct FuzzCase {
  PointQuery query;
  int sample_phase;
};

FuzzCase DecodeInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  const std::uint8_t mode = in.Byte();
  const std::int32_t scale = 10 + in.Byte() % 191;
  const std::int32_t size_units = 1 + in.Byte() % (200 / scale);
  const std::uint32_t raw_x = in.Word();
  const std::uint32_t raw_y = in.Word();

  // Points anywhere in the 32-bit range mostly fall off the image; the other
  // modes keep one or both coordinates where the marker and the label land on
  // the field, or right over the place where the shading starts.
  const std::int64_t field = 200 / scale + 1;
  const std::int32_t anywhere_x = static_cast<std::int32_t>(raw_x);
  const std::int32_t anywhere_y = static_cast<std::int32_t>(raw_y);
  std::int32_t x = anywhere_x;
  std::int32_t y = anywhere_y;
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
  return {PointQuery{scale, size_units, x, y}, mode >> 3};
}

// ---------------------------------------------------------------------------
// Reporting.

const char* ColourName(Rgb colour) {
  switch (colour) {
    case clBlack:
      return "black";
    case clWhite:
      return "white";
    case clRed:
      return "red";
    case clBtnFace:
      return "button face";
    default:
      return "a colour the program never draws";
  }
}

[[noreturn]] void Fail(const PointQuery& query, const std::string& what) {
  std::fprintf(stderr, "The search plot breaks a rule: %s\n  M=%d R=%d X=%d Y=%d\n", what.c_str(),
               static_cast<int>(query.scale), static_cast<int>(query.size),
               static_cast<int>(query.x), static_cast<int>(query.y));
  std::abort();
}

std::string PixelText(const char* what, std::int64_t x, std::int64_t y, Rgb colour) {
  char text[200];
  std::snprintf(text, sizeof text, "%s at (%lld, %lld) is %s (0x%08X)", what,
                static_cast<long long>(x), static_cast<long long>(y), ColourName(colour),
                static_cast<unsigned>(colour));
  return text;
}

// ---------------------------------------------------------------------------
// The places the search draws on, computed from the same fixed distances.

struct Box {
  std::int64_t left, top, right, bottom;  // half-open

  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

struct Label {
  std::int64_t x, y;
  QString text;
};

// The box a label may draw on: its cells with a pixel to spare on either side,
// for glyphs that reach beyond them.
Box LabelBox(const Label& label, TCanvas& canvas) {
  return {label.x - 1, label.y, label.x + canvas.TextWidth(label.text) + 1,
          label.y + canvas.TextHeight()};
}

Box MarkerBox(const SearchPlotValues& v) {
  return {v.point_x - kMarkerRadius, v.point_y - kMarkerRadius, v.point_x + kMarkerRadius,
          v.point_y + kMarkerRadius};
}

Label PointLabel(const SearchPlotValues& v) {
  return {v.point_x + kMarkerRadius, v.point_y - kMarkerRadius, v.point_label};
}

std::vector<Label> TickLabels(const PointQuery& q, const SearchPlotValues& v) {
  const std::int64_t m = q.scale;
  const std::int64_t d = v.region_pixels;
  return {{O + m, O + kTickFar, QStringLiteral("1")},
          {O + kTickFar, O - m, QStringLiteral("1")},
          {O + d, O + kTickFar, v.size_text},
          {O + kTickFar, O - kLabelBackOff - d, v.size_text},
          {O - kLabelBackOff - d, O + kTickFar, v.negative_size_text},
          {O + kTickFar, O + d, v.negative_size_text}};
}

// The texts and the marker: glyphs may wall off parts of the region there, and
// the marker's inside keeps its colour, so the shading is not asked for inside.
std::vector<Box> TextsAndMarker(const PointQuery& q, const SearchPlotValues& v, TCanvas& canvas) {
  std::vector<Box> boxes;
  for (const Label& label : TickLabels(q, v))
    boxes.push_back(LabelBox(label, canvas));
  boxes.push_back(LabelBox(PointLabel(v), canvas));
  boxes.push_back(MarkerBox(v));
  return boxes;
}

// Whether the pixel lies on one of the ticks, which may cross into the region.
bool OnTick(std::int64_t dx, std::int64_t dy, std::int64_t m, std::int64_t d) {
  const auto across = [](std::int64_t t) { return t >= -kTickNear && t < kTickFar; };
  const bool vertical_tick = (dx == m || dx == d || dx == -d) && across(-dy);
  const bool horizontal_tick = (dy == m || dy == d || dy == -d) && across(dx);
  return vertical_tick || horizontal_tick;
}

// The two stretches of axis the search draws red again after the shading.
bool OnRedrawnAxis(std::int64_t x, std::int64_t y, const SearchPlotValues& v) {
  const std::int64_t d = v.region_pixels;
  const std::int64_t h = v.small_radius;
  return (x == O && y > O - d && y <= O - h) || (y == O && x >= O - d && x < O);
}

// How far a pixel lies inside one of the region's three pieces (the upper-left
// quarter disc, the upper-right quarter ring, the lower-left triangle), in
// pixels; negative or small when it lies outside or near an edge. Plot
// coordinates with y upwards.
double DepthInPieces(double dx, double dy, double d, double h) {
  const double r = std::hypot(dx, dy);
  double depth = -1.0;
  if (dx < 0 && dy > 0)
    depth = std::max(depth, std::min({d - r, -dx, dy}));
  if (dx > 0 && dy > 0)
    depth = std::max(depth, std::min({d - r, r - h, dx, dy}));
  if (dx < 0 && dy < 0)
    depth = std::max(depth, std::min({-dx, -dy, (dx + dy + d) / std::sqrt(2.0)}));
  return depth;
}

// Whether the pixel lies within three pixels of the region, counted generously.
// Only there may the shading of two pictures differ, where a point's label or
// marker opens a way into a corner of the region that the outline closes off.
bool NearRegion(std::int64_t dx, std::int64_t dy, std::int64_t d, std::int64_t h) {
  const std::int64_t r2 = dx * dx + dy * dy;
  const std::int64_t outer = d + 3;
  const std::int64_t inner = std::max<std::int64_t>(h - 3, 0);
  const bool upper = dy >= -3 && r2 <= outer * outer && (dx <= 3 || r2 >= inner * inner);
  const bool lower = dy <= 3 && dx <= 3 && -dx - dy <= d + 4;
  return upper || lower;
}

// ---------------------------------------------------------------------------
// The base picture, axes and frame on a fresh image, as the window has it
// before any search. It does not depend on the input, so it is drawn once and
// every search starts from a copy of its pixels and of its canvas settings.

struct BasePicture {
  Raster raster{kClientWidth, kClientHeight, clBtnFace};
  TCanvas canvas{raster, *g_font};

  BasePicture() {
    DrawAxes(canvas);
    DrawFieldFrame(raster);
  }
  BasePicture(const BasePicture&) = delete;
  BasePicture& operator=(const BasePicture&) = delete;
};

BasePicture* g_base = nullptr;

// One search drawn over a copy of the base picture. A picture is drawn again
// and again into the same image, which saves allocating a megabyte a run.
struct Picture {
  Raster raster{g_base->raster};
  TCanvas canvas{raster, *g_font};

  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  void Draw(const PointQuery& query) {
    const TCanvas& base = g_base->canvas;
    raster = g_base->raster;
    canvas.SetPenColor(base.PenColor());
    canvas.SetBrushColor(base.BrushColor());
    canvas.SetFontColor(base.FontColor());
    canvas.MoveTo(base.PenX(), base.PenY());
    DrawSearchPlot(canvas, query);
  }

  Rgb At(std::int64_t x, std::int64_t y) const { return raster.Pixel(x, y); }
};

Picture* g_picture = nullptr;

bool IsDrawnColour(Rgb colour) {
  return colour == clBtnFace || colour == clBlack || colour == clWhite || colour == clRed;
}

void CheckCanvasLeftAsPromised(const Picture& p, const PointQuery& q) {
  const struct {
    const char* what;
    Rgb left, promised;
  } settings[] = {{"pen", p.canvas.PenColor(), clRed},
                  {"font", p.canvas.FontColor(), clBlack},
                  {"brush", p.canvas.BrushColor(), clBtnFace}};
  for (const auto& setting : settings) {
    if (setting.left != setting.promised) {
      Fail(q, std::string("the canvas's ") + setting.what + " is left " + ColourName(setting.left) +
                  ", not " + ColourName(setting.promised));
    }
  }
}

void CheckEveryPixelIsDrawnColour(const Picture& p, const PointQuery& q) {
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x) {
      if (!IsDrawnColour(p.At(x, y)))
        Fail(q, PixelText("pixel", x, y, p.At(x, y)));
    }
  }
}

// Every pixel a few pixels deep inside a piece of the region, outside the texts,
// the marker and the ticks, is white. The pixels are sampled on a grid whose
// spacing grows with the region and whose offset the input chooses.
void CheckRegionIsShaded(Picture& p, const PointQuery& q, int phase) {
  const SearchPlotValues v = ComputeSearchPlotValues(q);
  const std::int64_t d = v.region_pixels;
  const std::vector<Box> covered = TextsAndMarker(q, v, p.canvas);
  const std::int64_t step = 1 + d / 50;
  const std::int64_t offset = phase % step;
  for (std::int64_t y = O - d + offset; y <= O + d; y += step) {
    for (std::int64_t x = O - d + offset; x <= O + d; x += step) {
      const std::int64_t dx = x - O;
      const std::int64_t dy = O - y;
      if (DepthInPieces(double(dx), double(dy), double(d), double(v.small_radius)) <
              kShadingDepth ||
          OnTick(dx, dy, q.scale, d) ||
          std::any_of(covered.begin(), covered.end(),
                      [&](const Box& b) { return b.Contains(x, y); })) {
        continue;
      }
      if (p.At(x, y) != clWhite)
        Fail(q, PixelText("unshaded pixel inside the region", x, y, p.At(x, y)));
    }
  }
}

// Calls visit(x, y) for every glyph pixel of the label, wherever it falls.
template <typename Visit>
void ForEachInkPixel(const Label& label, int height, Visit visit) {
  std::int64_t pen_x = label.x;
  for (QChar c : label.text) {
    const Glyph& glyph = g_font->GlyphOf(c.unicode());
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        if (glyph.mask[static_cast<std::size_t>(row * glyph.width + column)] != 0)
          visit(pen_x + glyph.left + column, label.y + row);
      }
    }
    pen_x += glyph.advance;
  }
}

// The point's marker and label are where the point is: glyph pixels black, the
// marker a black ring around a middle that the shading never reaches. Only the
// axis stretches drawn red again last may cover them, and the outline may pass
// through the middle. The label's glyphs also stay within a pixel of its cells,
// the box outside which the picture is compared with the reference.
void CheckMarkerAndLabel(Picture& p, const PointQuery& q) {
  const SearchPlotValues v = ComputeSearchPlotValues(q);
  const Label label = PointLabel(v);
  const Box label_box = LabelBox(label, p.canvas);
  const auto black_or_redrawn = [&](std::int64_t x, std::int64_t y) {
    const Rgb c = p.At(x, y);
    return c == clBlack || (c == clRed && OnRedrawnAxis(x, y, v));
  };
  ForEachInkPixel(label, p.canvas.TextHeight(), [&](std::int64_t x, std::int64_t y) {
    if (!label_box.Contains(x, y)) {
      Fail(q, "a glyph pixel of the point's label at (" + std::to_string(x) + ", " +
                  std::to_string(y) + ") lies more than a pixel beside its cells");
    }
    if (p.raster.Contains(x, y) && !black_or_redrawn(x, y))
      Fail(q, PixelText("glyph pixel of the point's label", x, y, p.At(x, y)));
  });

  const std::int64_t left = v.point_x - kMarkerRadius;
  const std::int64_t top = v.point_y - kMarkerRadius;
  for (std::int64_t i = 1; i <= 2; ++i) {
    // The ring: the middle two pixels of each side of the 4 x 4 square.
    for (auto [x, y] :
         {std::pair{left + i, top}, {left + i, top + 3}, {left, top + i}, {left + 3, top + i}}) {
      if (p.raster.Contains(x, y) && !black_or_redrawn(x, y))
        Fail(q, PixelText("marker ring pixel", x, y, p.At(x, y)));
    }
    for (std::int64_t j = 1; j <= 2; ++j) {
      const std::int64_t x = left + i;
      const std::int64_t y = top + j;
      if (p.raster.Contains(x, y) && p.At(x, y) != clBtnFace && !black_or_redrawn(x, y))
        Fail(q, PixelText("marker middle pixel", x, y, p.At(x, y)));
    }
  }
}

// Whether the pixel's part of the picture, the pixels of any colour but black
// linked to it, lies wholly within the boxes of the texts and the marker.
bool WalledOffWithinBoxes(const Picture& p, int x, int y, const std::vector<Box>& boxes) {
  std::vector<std::uint8_t> seen(std::size_t(kClientWidth) * kClientHeight, 0);
  std::vector<std::pair<int, int>> pending{{x, y}};
  seen[static_cast<std::size_t>(y * kClientWidth + x)] = 1;
  while (!pending.empty()) {
    const int px = pending.back().first;
    const int py = pending.back().second;
    pending.pop_back();
    if (std::none_of(boxes.begin(), boxes.end(),
                     [&](const Box& b) { return b.Contains(px, py); })) {
      return false;
    }
    for (auto [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
      if (!p.raster.Contains(nx, ny) || p.At(nx, ny) == clBlack)
        continue;
      std::uint8_t& was_seen = seen[static_cast<std::size_t>(ny * kClientWidth + nx)];
      if (was_seen == 0) {
        was_seen = 1;
        pending.emplace_back(nx, ny);
      }
    }
  }
  return true;
}

// Outside the point's marker and label boxes the picture is the reference's,
// but for the shading, which may differ in two ways near the region. It may
// reach a corner of the region the reference's did not, where the label or the
// marker opened a way into it. And it may miss a part that the point's label
// walls off together with a tick's label, but only a part that lies wholly
// within the boxes of the texts and the marker, where glyphs and the marker
// enclose pixels the shading leaves alone. Differing pixels must also be of
// the program's colours; the others are the reference's, which are checked
// when it is made.
void CheckOnlyThePointDiffers(Picture& p, const Picture& reference, const PointQuery& q) {
  const SearchPlotValues v = ComputeSearchPlotValues(q);
  const Box label_box = LabelBox(PointLabel(v), p.canvas);
  const Box marker_box = MarkerBox(v);
  const std::vector<Box> covered = TextsAndMarker(q, v, p.canvas);
  const auto unshaded = [](Rgb colour) { return colour == clBtnFace || colour == clRed; };

  const std::size_t row_bytes = sizeof(Rgb) * kClientWidth;
  for (int y = 0; y < kClientHeight; ++y) {
    const Rgb* row = p.raster.data() + std::size_t(y) * kClientWidth;
    const Rgb* reference_row = reference.raster.data() + std::size_t(y) * kClientWidth;
    if (std::memcmp(row, reference_row, row_bytes) == 0)
      continue;
    for (int x = 0; x < kClientWidth; ++x) {
      const Rgb c = row[x];
      const Rgb r = reference_row[x];
      if (c == r)
        continue;
      if (!IsDrawnColour(c))
        Fail(q, PixelText("pixel", x, y, c));
      if (label_box.Contains(x, y) || marker_box.Contains(x, y))
        continue;
      const bool near_region = NearRegion(x - O, O - y, v.region_pixels, v.small_radius);
      if (near_region && c == clWhite && unshaded(r))
        continue;
      if (near_region && r == clWhite && unshaded(c)) {
        if (WalledOffWithinBoxes(p, x, y, covered))
          continue;
        Fail(q, PixelText("unshaded pixel of a part reaching out of the texts' boxes", x, y, c) +
                    ", the reference has it white");
      }
      Fail(q, PixelText("pixel away from the point", x, y, c) + ", the reference has " +
                  ColourName(r));
    }
  }
}

// The checks that hold for every search, the reference's included.
void CheckAnySearch(Picture& p, const PointQuery& q, int phase) {
  CheckCanvasLeftAsPromised(p, q);
  CheckRegionIsShaded(p, q, phase);
}

// ---------------------------------------------------------------------------
// References: the picture of a scale and size with the point far away, kept for
// the last few pairs (a mutation mostly changes the point, not the pair).

class ReferenceCache {
 public:
  const Picture& Get(std::int32_t scale, std::int32_t size) {
    ++clock_;
    for (Entry& entry : entries_) {
      if (entry.scale == scale && entry.size == size) {
        entry.used = clock_;
        return *entry.picture;
      }
    }
    const PointQuery far{scale, size, kFarAway, kFarAway};
    auto picture = std::make_unique<Picture>();
    picture->Draw(far);
    // A reference is a search too, and every pixel the test compares equal
    // to it takes its colours from it, so it is checked in full once.
    CheckAnySearch(*picture, far, 0);
    CheckEveryPixelIsDrawnColour(*picture, far);

    Entry fresh{scale, size, clock_, std::move(picture)};
    if (entries_.size() < kCapacity) {
      entries_.push_back(std::move(fresh));
      return *entries_.back().picture;
    }
    Entry& oldest =
        *std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.used < b.used; });
    oldest = std::move(fresh);
    return *oldest.picture;
  }

 private:
  static constexpr std::size_t kCapacity = 8;
  struct Entry {
    std::int32_t scale, size;
    std::uint64_t used;
    std::unique_ptr<Picture> picture;
  };
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

ReferenceCache* g_references = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt gets an argument list of its own: it would take out of libFuzzer's the
  // options it recognises.
  static int qt_argc = 1;
  static char qt_name[] = "fuzz_plot";
  static char* qt_argv[] = {qt_name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(qt_argc, qt_argv);
  (void)app;
  QFont::insertSubstitution(kSansSerifFamily, kSansSerifSubstitute);
  g_font = new BitmapFont(LayoutFont(kSansSerifFamily, -11));
  // Every character the plot ever writes, rendered now so that the glyph cache
  // does not grow while the fuzzer watches for leaks.
  for (char16_t c : std::u16string_view(u"0123456789-();XY"))
    g_font->GlyphOf(c);
  g_base = new BasePicture;
  g_picture = new Picture;
  g_references = new ReferenceCache;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzCase input = DecodeInput(data, size);
  const PointQuery& q = input.query;

  Picture& picture = *g_picture;
  picture.Draw(q);
  CheckAnySearch(picture, q, input.sample_phase);
  CheckMarkerAndLabel(picture, q);
  const Picture& reference = g_references->Get(q.scale, q.size);
  CheckOnlyThePointDiffers(picture, reference, q);
  return 0;
}
