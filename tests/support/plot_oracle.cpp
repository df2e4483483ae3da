#include "tests/support/plot_oracle.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "plot/colors.h"
#include "plot/geometry.h"
#include "tests/support/plot_pictures.h"

namespace {

using region_oracle::Depth;

constexpr std::int64_t O = kPlotOrigin;
// How far the oracle's rules keep from the region's edge, in pixels, across and
// along: the outline, the rounding of the small radius and the raster's rules all
// lie nearer. (The ends of the small arc lie nearer than 2 px measured straight.)
constexpr int kMargin = 2;
// The right-hand panels start at the drawing's right edge; a tick's label that
// would run under them, or off the image, may be moved inward to stay whole.
constexpr std::int64_t kPanelsLeft = kDrawingWidth;
// No hollow of a glyph or of the marker holds more pixels than this.
constexpr std::size_t kLargestHollow = 64;

std::u16string Utf16(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

std::int64_t TextWidth(BitmapFont& font, const std::u16string& text) {
  std::int64_t width = 0;
  for (const char16_t c : text)
    width += font.GlyphOf(c).advance;
  return width;
}

std::u16string PointLabel(std::int32_t x, std::int32_t y) {
  return Utf16("(" + std::to_string(x) + ";" + std::to_string(y) + ")");
}

// The box a text written at (x, y) may draw on: its cells with a pixel to spare
// on either side.
PixelBox TextBox(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  return {x - 1, y, x + width + 1, y + height};
}

bool IsProgramColour(Rgb c) {
  return c == clBtnFace || c == clBlack || c == clWhite || c == clRed;
}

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

std::string At(std::int64_t x, std::int64_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string CheckSurfaceLeft(const TCanvas& surface) {
  const struct {
    const char* what;
    Rgb left;
    Rgb promised;
  } settings[] = {{"pen", surface.PenColor(), clRed},
                  {"font", surface.FontColor(), clBlack},
                  {"brush", surface.BrushColor(), clBtnFace}};
  for (const auto& setting : settings) {
    if (setting.left != setting.promised) {
      return std::string("the surface's ") + setting.what + " is left " + ColourName(setting.left) +
             ", not " + ColourName(setting.promised);
    }
  }
  return {};
}

// Who holds a pixel, as the tick labels keep clear of it.
enum Holder : std::uint8_t {
  kNobody = 0,
  kLetterOrArrowhead = 1,  // the base picture's red off the axes' lines
  kFirstTick = 2,          // 2 + i: tick i
  kFirstLabel = 8,         // 8 + j: the glyphs of tick label j
  kRedAxis = 14,           // a pixel of an axis line that stays red
  kPoint = 15,             // the point's marker or its label's cells
};

std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  return (digest ^ value) * kPrime;
}

}  // namespace

PointBoxes PointBoxesOf(std::int32_t scale, std::int32_t x, std::int32_t y, BitmapFont& font) {
  const std::int64_t px = O + std::int64_t{scale} * x;
  const std::int64_t py = O - std::int64_t{scale} * y;
  const std::int64_t r = kMarkerRadius;
  return {{px - r, py - r, px + r, py + r},
          TextBox(px + r, py - r, TextWidth(font, PointLabel(x, y)), font.height())};
}

bool PointReachesImage(std::int32_t scale, std::int32_t x, std::int32_t y, BitmapFont& font) {
  const PixelBox image{0, 0, kClientWidth, kClientHeight};
  const PointBoxes boxes = PointBoxesOf(scale, x, y, font);
  return boxes.marker.Meets(image) || boxes.label.Meets(image);
}

PlotOracle::PlotOracle(std::int32_t scale, std::int32_t size, const Raster& base, BitmapFont& font)
    : scale_(scale),
      size_(size),
      radius_(std::int64_t{scale} * size),
      base_(base),
      font_(font),
      width_(static_cast<std::size_t>(base.width())),
      height_(static_cast<std::size_t>(base.height())),
      depths_(base.width(), base.height(), O, O, radius_, kMargin,
              region_oracle::Neighbourhood::kSquare),
      reference_(base) {
  PlaceTickLabels();
  HoldFixedMarks();
}

// The small radius is half the large one, a half rounded to the even neighbour.
std::int64_t PlotOracle::SmallRadius() const {
  const std::int64_t half = radius_ / 2;
  return half + (radius_ % 2 != 0 && half % 2 != 0 ? 1 : 0);
}

// The axis lines run from the field's second pixel to its last but one. They stay
// red but where the outline runs along them in black (on the horizontal axis from
// the small circle to the large one, on the vertical axis below the small
// circle's top down to the triangle's corner), at the large circle's top and at
// the origin; the ticks cross them in black.
bool PlotOracle::OnRedAxis(std::int64_t x, std::int64_t y) const {
  const std::int64_t h = SmallRadius();
  const auto on_axis = [](std::int64_t along) { return along > kFieldFirst && along < kFieldLast; };
  if (y == O && on_axis(x))
    return x != O && !(x >= O + h && x <= O + radius_);
  if (x == O && on_axis(y))
    return y != O - radius_ && !(y > O - h && y <= O + radius_);
  return false;
}

// What the tick labels keep clear of whatever the point: the base picture's red
// arrowheads and letters, the axes where they stay red, and the ticks.
void PlotOracle::HoldFixedMarks() {
  holders_.assign(width_ * height_, kNobody);
  const auto hold = [&](std::int64_t x, std::int64_t y) -> std::uint8_t& {
    return holders_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  };
  for (std::size_t y = 0; y < height_; ++y) {
    for (std::size_t x = 0; x < width_; ++x) {
      const auto ix = static_cast<std::int64_t>(x);
      const auto iy = static_cast<std::int64_t>(y);
      if (BaseAt(ix, iy) == clRed && ix != O && iy != O)
        hold(ix, iy) = kLetterOrArrowhead;
      else if (OnRedAxis(ix, iy))
        hold(ix, iy) = kRedAxis;
    }
  }
  for (std::size_t i = 0; i < tick_pixels_.size(); ++i) {
    for (const auto& [x, y] : tick_pixels_[i])
      hold(x, y) = static_cast<std::uint8_t>(kFirstTick + i);
  }
}

// The ticks: five pixels across their axis, kTickNear to one side and kTickFar
// to the other. Their labels: "1" beside the unit ticks, the size and its
// negation beside the size ticks, at the places the plot gives them, kept whole
// on what shows of the image (a label that would run off the image or under the
// right-hand panels moves inward by the least amount).
void PlotOracle::PlaceTickLabels() {
  const std::int64_t m = scale_;
  const std::int64_t d = radius_;
  const std::u16string one = u"1";
  const std::u16string size = Utf16(std::to_string(size_));
  const std::u16string negative = Utf16(std::to_string(-std::int64_t{size_}));
  const struct {
    bool across_horizontal_axis;
    std::int64_t at;
    std::int64_t x, y;
    const std::u16string& text;
  } ticks[] = {{true, O + m, O + m, O + kTickFar, one},
               {false, O - m, O + kTickFar, O - m, one},
               {true, O + d, O + d, O + kTickFar, size},
               {false, O - d, O + kTickFar, O - kLabelBackOff - d, size},
               {true, O - d, O - kLabelBackOff - d, O + kTickFar, negative},
               {false, O + d, O + kTickFar, O + d, negative}};
  const std::int64_t height = font_.height();
  const auto image_height = static_cast<std::int64_t>(height_);
  for (const auto& tick : ticks) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
    for (std::int64_t across = O - kTickNear; across < O + kTickFar; ++across)
      pixels.push_back(tick.across_horizontal_axis ? std::pair{tick.at, across}
                                                   : std::pair{across, tick.at});
    tick_pixels_.push_back(std::move(pixels));
    const std::int64_t width = TextWidth(font_, tick.text);
    const std::int64_t x = std::clamp<std::int64_t>(tick.x, 0, kPanelsLeft - width);
    const std::int64_t y = std::clamp<std::int64_t>(tick.y, 0, image_height - height);
    tick_labels_.push_back({tick.text, tick.across_horizontal_axis, x, y, x, y});
  }
}

// Every label must stand where it touches nothing: no pixel of the base picture's
// red arrowheads and letters, of the axes where they stay red, of the point's
// marker or its label's cells, of another tick or of a label written before it
// lies under its cells, on a glyph pixel or beside one, and no arrowhead or letter
// pixel lies within two pixels of a glyph pixel. Where its place touches
// something, it moves along its axis, on its own side or across on the other side
// as near the axis as the ticks allow, by the least distance that frees it.
// Finds each label in the picture among the free places at that least distance.
std::string PlotOracle::FindTickLabels(const Raster& picture, const PixelBox* marker,
                                       const PixelBox* point_label) {
  const auto width = static_cast<std::int64_t>(width_);
  const auto height = static_cast<std::int64_t>(height_);
  const std::int64_t text_height = font_.height();
  std::vector<std::uint8_t> holder = holders_;
  const auto hold = [&](std::int64_t x, std::int64_t y) -> std::uint8_t& {
    return holder[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  };
  for (const PixelBox* box : {marker, point_label}) {
    if (box == nullptr)
      continue;
    for (std::int64_t y = std::max<std::int64_t>(box->top, 0); y < std::min(box->bottom, height);
         ++y) {
      for (std::int64_t x = std::max<std::int64_t>(box->left, 0); x < std::min(box->right, width);
           ++x)
        if (hold(x, y) != kLetterOrArrowhead)  // which keeps its wider gap
          hold(x, y) = kPoint;
    }
  }
  tick_label_zones_.clear();
  for (TickLabel& label : tick_labels_) {
    label.found_x = label.x;
    label.found_y = label.y;
  }

  const auto glyph_pixels = [&](const std::u16string& text, std::int64_t x, std::int64_t y) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
    std::int64_t pen_x = x;
    for (const char16_t c : text) {
      const Glyph& glyph = font_.GlyphOf(c);
      for (int row = 0; row < text_height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
          if (glyph.mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width) +
                         static_cast<std::size_t>(column)] != 0)
            pixels.push_back({pen_x + glyph.left + column, y + row});
        }
      }
      pen_x += glyph.advance;
    }
    return pixels;
  };

  for (std::size_t j = 0; j < tick_labels_.size(); ++j) {
    TickLabel& label = tick_labels_[j];
    const std::int64_t text_width = TextWidth(font_, label.text);
    // Its own tick, or another one at the very same pixels (the unit and the size
    // tick when the size is 1).
    const auto own_tick = [&](std::uint8_t h) {
      return h >= kFirstTick && h < kFirstLabel && tick_pixels_[h - kFirstTick] == tick_pixels_[j];
    };
    // A label written at the very place of one before it, with the same text, is
    // the same label again.
    const auto same_label = [&](std::uint8_t h, std::int64_t x, std::int64_t y) {
      if (h < kFirstLabel || h >= kRedAxis)
        return false;
      const TickLabel& other = tick_labels_[h - kFirstLabel];
      return other.text == label.text && other.found_x == x && other.found_y == y;
    };
    const auto free = [&](std::int64_t x, std::int64_t y) {
      if (x < 0 || y < 0 || x + text_width > kPanelsLeft || y + text_height > height)
        return false;
      const auto in_the_way = [&](std::int64_t px, std::int64_t py) {
        if (px < 0 || py < 0 || px >= width || py >= height)
          return false;
        const std::uint8_t h = hold(px, py);
        return h != 0 && !own_tick(h) && !same_label(h, x, y);
      };
      for (std::int64_t cy = y; cy < y + text_height; ++cy) {
        for (std::int64_t cx = x; cx < x + text_width; ++cx) {
          if (in_the_way(cx, cy))
            return false;
        }
      }
      // Beside a glyph pixel nothing may lie, and no letter or arrowhead within
      // two pixels of it.
      for (const auto& [gx, gy] : glyph_pixels(label.text, x, y)) {
        for (std::int64_t ny = gy - 2; ny <= gy + 2; ++ny) {
          for (std::int64_t nx = gx - 2; nx <= gx + 2; ++nx) {
            const bool beside = std::abs(nx - gx) <= 1 && std::abs(ny - gy) <= 1;
            if (beside ? in_the_way(nx, ny)
                       : nx >= 0 && ny >= 0 && nx < width && ny < height &&
                             hold(nx, ny) == kLetterOrArrowhead)
              return false;
          }
        }
      }
      return true;
    };
    const auto written_there = [&](std::int64_t x, std::int64_t y) {
      for (const auto& [gx, gy] : glyph_pixels(label.text, x, y)) {
        if (picture.Contains(gx, gy) && picture.Pixel(gx, gy) != clBlack)
          return false;
      }
      return true;
    };

    // The places at each distance, the nearest first.
    const std::int64_t across = label.along_horizontal_axis ? label.y : label.x;
    const std::int64_t other_side =
        O - kTickNear - (label.along_horizontal_axis ? text_height : text_width);
    std::vector<std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>>> places;
    for (const std::int64_t side : {across, other_side}) {
      for (std::int64_t shift = -kPanelsLeft; shift <= kPanelsLeft; ++shift) {
        const std::int64_t jump = side - across;
        places.push_back(
            label.along_horizontal_axis
                ? std::pair{jump * jump + shift * shift, std::pair{label.x + shift, side}}
                : std::pair{jump * jump + shift * shift, std::pair{side, label.y + shift}});
      }
    }
    std::sort(places.begin(), places.end());
    std::optional<std::int64_t> least;
    bool found = false;
    for (const auto& [distance, place] : places) {
      if (least && distance > *least)
        break;
      if (!free(place.first, place.second))
        continue;
      least = distance;
      if (written_there(place.first, place.second)) {
        label.found_x = place.first;
        label.found_y = place.second;
        found = true;
        break;
      }
    }
    const std::string text(label.text.begin(), label.text.end());
    if (!least)
      return "the label " + text + " has no free place";
    if (!found)
      return "the label " + text + " is not at a free place nearest to " + At(label.x, label.y);
    for (const auto& [gx, gy] : glyph_pixels(label.text, label.found_x, label.found_y)) {
      if (gx >= 0 && gy >= 0 && gx < width && gy < height && hold(gx, gy) == kNobody)
        hold(gx, gy) = static_cast<std::uint8_t>(kFirstLabel + j);
    }
    const PixelBox box = TextBox(label.found_x, label.found_y, text_width, text_height);
    tick_label_zones_.push_back({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
  }
  return {};
}

// Every tick pixel is black, but where the axis stretches drawn red again after
// the shading cross a tick.
std::string PlotOracle::CheckTicks(const Raster& picture) const {
  for (const auto& pixels : tick_pixels_) {
    for (const auto& [x, y] : pixels) {
      const Rgb c = picture.Pixel(x, y);
      if (c != clBlack && !(c == clRed && OnRepairedStretch(x, y)))
        return "the tick pixel " + At(x, y) + " is " + ColourName(c) + ", not black";
    }
  }
  return {};
}

std::string PlotOracle::MovedLabels() const {
  std::string moved;
  for (const TickLabel& label : tick_labels_) {
    if (label.found_x == label.x && label.found_y == label.y)
      continue;
    if (!moved.empty())
      moved += ", ";
    moved += std::string(label.text.begin(), label.text.end()) + " " + At(label.x, label.y) +
             " -> " + At(label.found_x, label.found_y);
  }
  return moved;
}

// Red is the colour of the base picture's axes, arrowheads and letters, and of
// the two axis stretches drawn again after the shading: the horizontal one from
// the triangle's corner to the origin, the vertical one from the large circle down
// to the small one, whose radius is half the large one's, rounded either way.
bool PlotOracle::MayBeRed(std::int64_t x, std::int64_t y) const {
  return BaseAt(x, y) == clRed || OnRepairedStretch(x, y);
}

bool PlotOracle::OnRepairedStretch(std::int64_t x, std::int64_t y) const {
  if (y == O && x >= O - radius_ && x < O)
    return true;
  return x == O && y > O - radius_ && y <= O - radius_ / 2;
}

bool PlotOracle::InTickLabelZone(std::int64_t x, std::int64_t y) const {
  return std::any_of(tick_label_zones_.begin(), tick_label_zones_.end(),
                     [&](const PixelBox& zone) { return zone.Contains(x, y); });
}

// The shading fills every part of the region from some pixel of it, and stops only
// at black; it leaves alone just the hollows that a text's glyphs or the marker
// close off by themselves. So a pixel it left must lie in a small part that
// reaches no white pixel. Red pixels count as walls: the axis stretches drawn red
// after the shading may cross a glyph that closed a hollow before.
bool PlotOracle::IsHollow(const Raster& picture, std::int64_t x, std::int64_t y) const {
  std::vector<std::pair<std::int64_t, std::int64_t>> part{{x, y}};
  for (std::size_t next = 0; next < part.size(); ++next) {
    const auto [px, py] = part[next];
    const std::pair<std::int64_t, std::int64_t> neighbours[] = {
        {px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
    for (const auto& neighbour : neighbours) {
      const auto [nx, ny] = neighbour;
      if (!picture.Contains(nx, ny))
        continue;
      const Rgb c = picture.Pixel(nx, ny);
      if (c == clBlack || c == clRed)
        continue;
      if (c == clWhite)
        return false;
      if (std::find(part.begin(), part.end(), neighbour) != part.end())
        continue;
      part.push_back(neighbour);
      if (part.size() > kLargestHollow)
        return false;
    }
  }
  return true;
}

std::string PlotOracle::CheckPixel(const Raster& picture, std::int64_t x, std::int64_t y,
                                   bool in_text_or_marker) const {
  const Rgb c = picture.Pixel(x, y);
  if (!IsProgramColour(c))
    return "pixel " + PixelName(x, y) + " has a colour the program never draws";
  switch (depths_.At(x, y)) {
    case Depth::kNearEdge:
      return {};
    case Depth::kDeepOutside:
      if (c == clWhite)
        return "pixel " + PixelName(x, y) + ", 2 px outside the region, is white";
      return {};
    case Depth::kDeepInside:
      break;
  }
  if (c == clWhite)
    return {};
  if (c == clRed) {
    if (MayBeRed(x, y))
      return {};
    return "pixel " + PixelName(x, y) + ", 2 px inside the region, is red off the axes";
  }
  if (!in_text_or_marker)
    return "pixel " + PixelName(x, y) + ", 2 px inside the region away from texts and marker, is " +
           ColourName(c);
  if (c == clBtnFace && !IsHollow(picture, x, y))
    return "pixel " + PixelName(x, y) + ", 2 px inside the region, is left unshaded";
  return {};
}

std::string PlotOracle::CheckReference(const Raster& picture, const TCanvas& surface) {
  if (std::string wrong = CheckSurfaceLeft(surface); !wrong.empty())
    return wrong;
  if (std::string wrong = FindTickLabels(picture, nullptr, nullptr); !wrong.empty())
    return wrong;
  if (std::string wrong = CheckTicks(picture); !wrong.empty())
    return wrong;
  for (std::size_t y = 0; y < height_; ++y) {
    for (std::size_t x = 0; x < width_; ++x) {
      // Most pixels are settled by their colour and depth alone; the rest are
      // looked at in full, which the sanitizer build feels.
      const Rgb c = picture.data()[y * width_ + x];
      const Depth depth = depths_.data()[y * width_ + x];
      if ((depth == Depth::kNearEdge && IsProgramColour(c)) ||
          (depth == Depth::kDeepOutside && (c == clBtnFace || c == clBlack || c == clRed)) ||
          (depth == Depth::kDeepInside && c == clWhite)) {
        continue;
      }
      const auto ix = static_cast<std::int64_t>(x);
      const auto iy = static_cast<std::int64_t>(y);
      if (std::string wrong = CheckPixel(picture, ix, iy, InTickLabelZone(ix, iy)); !wrong.empty())
        return wrong;
    }
  }
  // The axes stay red wherever the outline and the ticks leave them: no tick
  // label's cells hide them, and the two stretches the shading paints over are
  // red again.
  for (std::size_t i = 0; i < holders_.size(); ++i) {
    if (holders_[i] == kRedAxis && picture.data()[i] != clRed) {
      const auto ix = static_cast<std::int64_t>(i % width_);
      const auto iy = static_cast<std::int64_t>(i / width_);
      return "the axis pixel " + PixelName(ix, iy) + " is " + ColourName(picture.data()[i]) +
             ", not red";
    }
  }
  reference_ = picture;
  reference_labels_ = tick_labels_;
  reference_zones_ = tick_label_zones_;
  return {};
}

std::uint64_t PlotOracle::ReferenceDigest() const {
  std::uint64_t digest = 0xCBF29CE484222325;
  const std::size_t count = width_ * height_;
  for (std::size_t i = 0; i < count; ++i)
    digest = Mix(digest, reference_.data()[i]);
  return digest;
}

// The cells of a point's label: from the marker's right edge, as wide as its text.
PixelBox PlotOracle::LabelCells(std::int32_t x, std::int32_t y) const {
  const std::int64_t px = O + std::int64_t{scale_} * x;
  const std::int64_t py = O - std::int64_t{scale_} * y;
  const std::int64_t left = px + kMarkerRadius;
  const std::int64_t top = py - kMarkerRadius;
  return {left, top, left + TextWidth(font_, PointLabel(x, y)), top + font_.height()};
}

// Which pixels of the point's label's cells that lie on the image are its glyphs',
// row by row; empty where no cell lies on the image.
std::vector<bool> PlotOracle::LabelGlyphs(const PixelBox& cells, std::int32_t x,
                                          std::int32_t y) const {
  if (!cells.Meets({0, 0, static_cast<std::int64_t>(width_), static_cast<std::int64_t>(height_)}))
    return {};
  const auto cell_width = static_cast<std::size_t>(cells.right - cells.left);
  std::vector<bool> glyphs(cell_width * static_cast<std::size_t>(font_.height()), false);
  std::int64_t pen_x = cells.left;
  for (const char16_t c : PointLabel(x, y)) {
    const Glyph& glyph = font_.GlyphOf(c);
    for (int row = 0; row < font_.height(); ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        const std::int64_t ix = pen_x + glyph.left + column;
        if (glyph.mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width) +
                       static_cast<std::size_t>(column)] != 0 &&
            ix >= cells.left && ix < cells.right)
          glyphs[static_cast<std::size_t>(row) * cell_width +
                 static_cast<std::size_t>(ix - cells.left)] = true;
      }
    }
    pen_x += glyph.advance;
  }
  return glyphs;
}

// The point's label reads whole: in its cells every glyph pixel is black and no
// other pixel is black or red. The cells show either what the shading made of
// them or, where an outline, an axis stretch drawn red again, a letter or an
// arrowhead runs through them, nothing but the button face: the label written
// again over all of that. Sets `boxed` to whether the cells show the button face
// alone around the glyphs.
std::string PlotOracle::CheckLabelWhole(const Raster& picture, const PixelBox& cells,
                                        const std::vector<bool>& glyphs, bool& boxed) const {
  boxed = true;
  if (glyphs.empty())
    return {};
  const auto cell_width = static_cast<std::size_t>(cells.right - cells.left);
  bool inside_region = false;
  bool crossable = false;
  for (std::int64_t iy = cells.top; iy < cells.bottom; ++iy) {
    for (std::int64_t ix = cells.left; ix < cells.right; ++ix) {
      if (!picture.Contains(ix, iy))
        continue;
      const Rgb c = picture.Pixel(ix, iy);
      const bool glyph = glyphs[static_cast<std::size_t>(iy - cells.top) * cell_width +
                                static_cast<std::size_t>(ix - cells.left)];
      if (glyph && c != clBlack)
        return "the glyph pixel " + PixelName(ix, iy) + " of the point's label is " +
               ColourName(c) + ", not black";
      if (!glyph && (c == clBlack || c == clRed))
        return "the pixel " + PixelName(ix, iy) + " in the point's label's cells is " +
               ColourName(c) + ", none of its glyphs";
      if (!glyph && c != clBtnFace)
        boxed = false;
      const Depth depth = depths_.At(ix, iy);
      inside_region |= depth == Depth::kDeepInside;
      crossable |= depth == Depth::kNearEdge || OnRepairedStretch(ix, iy) ||
                   (BaseAt(ix, iy) == clRed && ix != O && iy != O);
    }
  }
  if (boxed && inside_region && !crossable)
    return "the point's label stands on an unshaded box inside the region, with nothing "
           "running through its cells";
  return {};
}

std::string PlotOracle::CheckMarker(const Raster& picture, std::int32_t x, std::int32_t y) const {
  const std::int64_t px = O + std::int64_t{scale_} * x;
  const std::int64_t py = O - std::int64_t{scale_} * y;
  const auto black_or_axis = [&](std::int64_t ix, std::int64_t iy) {
    const Rgb c = picture.Pixel(ix, iy);
    return c == clBlack || (c == clRed && MayBeRed(ix, iy));
  };

  // The marker is a round dot 4 px across: the middle two pixels of each side of
  // its square are its black ring, and the four pixels they enclose keep their
  // colour or take the outline's or an axis's; the shading never reaches them.
  const std::int64_t left = px - kMarkerRadius;
  const std::int64_t top = py - kMarkerRadius;
  for (std::int64_t i = 1; i <= 2; ++i) {
    const std::pair<std::int64_t, std::int64_t> ring[] = {
        {left + i, top}, {left + i, top + 3}, {left, top + i}, {left + 3, top + i}};
    for (const auto& [rx, ry] : ring) {
      if (picture.Contains(rx, ry) && !black_or_axis(rx, ry))
        return "the marker's ring pixel " + PixelName(rx, ry) + " is not black";
    }
    for (std::int64_t j = 1; j <= 2; ++j) {
      const std::int64_t ix = left + i;
      const std::int64_t iy = top + j;
      if (picture.Contains(ix, iy) && picture.Pixel(ix, iy) == clWhite)
        return "the marker's middle pixel " + PixelName(ix, iy) + " is shaded";
    }
  }

  // The label's glyphs stay within a pixel of its cells, and are black where they
  // fall beside them.
  const PixelBox box = PointBoxesOf(scale_, x, y, font_).label;
  const PixelBox cells = LabelCells(x, y);
  std::int64_t pen_x = px + kMarkerRadius;
  const std::int64_t text_top = py - kMarkerRadius;
  const int height = font_.height();
  for (const char16_t c : PointLabel(x, y)) {
    const Glyph& glyph = font_.GlyphOf(c);
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        if (glyph.mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width) +
                       static_cast<std::size_t>(column)] == 0)
          continue;
        const std::int64_t ix = pen_x + glyph.left + column;
        const std::int64_t iy = text_top + row;
        if (!box.Contains(ix, iy))
          return "a glyph pixel of the point's label at " + PixelName(ix, iy) +
                 " lies off its cells";
        if (!cells.Contains(ix, iy) && picture.Contains(ix, iy) && !black_or_axis(ix, iy))
          return "the glyph pixel " + PixelName(ix, iy) + " of the point's label is not black";
      }
    }
    pen_x += glyph.advance;
  }
  return {};
}

std::string PlotOracle::CheckPoint(const Raster& picture, const TCanvas& surface, std::int32_t x,
                                   std::int32_t y, std::uint64_t& digest) {
  point_moved_labels_ = false;
  picture_hash_ = ReferenceDigest();
  if (std::string wrong = CheckSurfaceLeft(surface); !wrong.empty())
    return wrong;
  const PointBoxes boxes = PointBoxesOf(scale_, x, y, font_);
  const PixelBox cells = LabelCells(x, y);
  const std::vector<bool> glyphs = LabelGlyphs(cells, x, y);
  bool boxed = false;
  if (std::string wrong = CheckLabelWhole(picture, cells, glyphs, boxed); !wrong.empty())
    return wrong;
  const auto in_point = [&](std::int64_t ix, std::int64_t iy) {
    return boxes.marker.Contains(ix, iy) || boxes.label.Contains(ix, iy);
  };

  // The tick labels keep clear of the point's marker and label: where the point
  // comes near one of them they may all stand elsewhere than in the reference,
  // and both their places there and here may differ from it.
  tick_labels_ = reference_labels_;
  tick_label_zones_ = reference_zones_;
  std::vector<PixelBox> moved_zones;
  const bool near_labels = std::any_of(
      reference_zones_.begin(), reference_zones_.end(),
      [&](const PixelBox& zone) { return zone.Meets(boxes.marker) || zone.Meets(cells); });
  if (near_labels) {
    if (std::string wrong = FindTickLabels(picture, &boxes.marker, &cells); !wrong.empty())
      return wrong;
    for (std::size_t i = 0; i < tick_labels_.size(); ++i) {
      const TickLabel& now = tick_labels_[i];
      const TickLabel& then = reference_labels_[i];
      if (now.found_x != then.found_x || now.found_y != then.found_y) {
        point_moved_labels_ = true;
        moved_zones.push_back(reference_zones_[i]);
        moved_zones.push_back(tick_label_zones_[i]);
      }
    }
  }
  const auto in_moved_zone = [&](std::int64_t ix, std::int64_t iy) {
    return std::any_of(moved_zones.begin(), moved_zones.end(),
                       [&](const PixelBox& zone) { return zone.Contains(ix, iy); });
  };
  const bool label_boxed = boxed && !glyphs.empty();

  // Tick labels whose hollows the point may have opened or closed, to look at
  // again below.
  std::vector<bool> touched(tick_label_zones_.size(), false);
  const PixelBox near_marker{boxes.marker.left - 1, boxes.marker.top - 1, boxes.marker.right + 1,
                             boxes.marker.bottom + 1};
  const PixelBox near_label{boxes.label.left - 1, boxes.label.top - 1, boxes.label.right + 1,
                            boxes.label.bottom + 1};
  for (std::size_t i = 0; i < tick_label_zones_.size(); ++i)
    touched[i] = tick_label_zones_[i].Meets(near_marker) || tick_label_zones_[i].Meets(near_label);

  const std::size_t row_bytes = sizeof(Rgb) * width_;
  for (std::size_t row = 0; row < height_; ++row) {
    const Rgb* drawn = picture.data() + row * width_;
    const Rgb* expected = reference_.data() + row * width_;
    if (std::memcmp(drawn, expected, row_bytes) == 0)
      continue;
    for (std::size_t column = 0; column < width_; ++column) {
      if (drawn[column] == expected[column])
        continue;
      digest = Mix(Mix(digest, row * width_ + column), drawn[column]);
      picture_hash_ = Mix(Mix(picture_hash_, row * width_ + column), drawn[column]);
      const auto ix = static_cast<std::int64_t>(column);
      const auto iy = static_cast<std::int64_t>(row);
      // The label's cells are settled above when they show its box alone.
      if (label_boxed && cells.Contains(ix, iy))
        continue;
      if (in_point(ix, iy) || in_moved_zone(ix, iy)) {
        if (std::string wrong = CheckPixel(picture, ix, iy, true); !wrong.empty())
          return wrong;
        continue;
      }
      // The point's label may cover part of a tick's label and so open one of its
      // hollows, which the shading then fills.
      const auto zone = std::find_if(tick_label_zones_.begin(), tick_label_zones_.end(),
                                     [&](const PixelBox& b) { return b.Contains(ix, iy); });
      if (zone != tick_label_zones_.end() && expected[column] == clBtnFace &&
          drawn[column] == clWhite) {
        touched[static_cast<std::size_t>(zone - tick_label_zones_.begin())] = true;
        if (std::string wrong = CheckPixel(picture, ix, iy, true); !wrong.empty())
          return wrong;
        continue;
      }
      return "pixel " + PixelName(ix, iy) + " away from the point is " + ColourName(drawn[column]) +
             ", where the picture of the point far away has " + ColourName(expected[column]);
    }
  }

  // Where the point meets a tick's label, a pixel may keep the reference's colour
  // and still be wrong: a hollow that the point opened must be shaded now.
  for (std::size_t i = 0; i < tick_label_zones_.size(); ++i) {
    if (!touched[i])
      continue;
    const PixelBox& zone = tick_label_zones_[i];
    for (std::int64_t iy = std::max<std::int64_t>(zone.top, 0);
         iy < std::min(zone.bottom, static_cast<std::int64_t>(height_)); ++iy) {
      for (std::int64_t ix = std::max<std::int64_t>(zone.left, 0);
           ix < std::min(zone.right, static_cast<std::int64_t>(width_)); ++ix) {
        if (label_boxed && cells.Contains(ix, iy))
          continue;
        if (std::string wrong = CheckPixel(picture, ix, iy, true); !wrong.empty())
          return wrong;
      }
    }
  }
  return CheckMarker(picture, x, y);
}

bool PlotOracle::PointMovedTickLabels() const {
  return point_moved_labels_;
}

std::uint64_t PlotOracle::PictureHash() const {
  return picture_hash_;
}
