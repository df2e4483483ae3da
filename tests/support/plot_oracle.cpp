#include "tests/support/plot_oracle.h"

#include <algorithm>
#include <cstring>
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
}

// The ticks' labels: "1" beside the unit ticks, the size and its negation beside
// the size ticks, at the places the plot gives them. A label that would not stay
// whole there (off the image, or under the right-hand panels) may also stand moved
// inward by the least amount; its zone covers both places and a pixel more.
void PlotOracle::PlaceTickLabels() {
  const std::int64_t m = scale_;
  const std::int64_t d = radius_;
  const std::u16string one = u"1";
  const std::u16string size = Utf16(std::to_string(size_));
  const std::u16string negative = Utf16(std::to_string(-std::int64_t{size_}));
  const struct {
    std::int64_t x, y;
    const std::u16string& text;
  } labels[] = {{O + m, O + kTickFar, one},
                {O + kTickFar, O - m, one},
                {O + d, O + kTickFar, size},
                {O + kTickFar, O - kLabelBackOff - d, size},
                {O - kLabelBackOff - d, O + kTickFar, negative},
                {O + kTickFar, O + d, negative}};
  const std::int64_t height = font_.height();
  const auto image_height = static_cast<std::int64_t>(height_);
  for (const auto& label : labels) {
    const std::int64_t width = TextWidth(font_, label.text);
    std::int64_t shift_x = 0;
    if (label.x < 0)
      shift_x = -label.x;
    else if (label.x + width > kPanelsLeft)
      shift_x = kPanelsLeft - (label.x + width);
    std::int64_t shift_y = 0;
    if (label.y < 0)
      shift_y = -label.y;
    else if (label.y + height > image_height)
      shift_y = image_height - (label.y + height);
    const PixelBox placed = TextBox(label.x, label.y, width, height);
    const PixelBox moved{placed.left + shift_x, placed.top + shift_y, placed.right + shift_x,
                         placed.bottom + shift_y};
    tick_label_zones_.push_back(
        {std::min(placed.left, moved.left) - 1, std::min(placed.top, moved.top) - 1,
         std::max(placed.right, moved.right) + 1, std::max(placed.bottom, moved.bottom) + 1});
  }
}

// Red is the colour of the base picture's axes, arrowheads and letters, and of
// the two axis stretches drawn again after the shading: the horizontal one from
// the triangle's corner to the origin, the vertical one from the large circle down
// to the small one, whose radius is half the large one's, rounded either way.
bool PlotOracle::MayBeRed(std::int64_t x, std::int64_t y) const {
  if (BaseAt(x, y) == clRed)
    return true;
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
  // The shading paints over two stretches of the red axes that run through the
  // region, the vertical one between the circles and the horizontal one across the
  // triangle's top; they must be red again.
  const std::int64_t small_radius = (radius_ + 1) / 2;
  for (std::int64_t up = small_radius + 1; up < radius_; ++up) {
    if (std::string wrong = CheckRepairedAxis(picture, O, O - up); !wrong.empty())
      return wrong;
  }
  for (std::int64_t left = 1; left < radius_; ++left) {
    if (std::string wrong = CheckRepairedAxis(picture, O - left, O); !wrong.empty())
      return wrong;
  }
  reference_ = picture;
  return {};
}

std::string PlotOracle::CheckRepairedAxis(const Raster& picture, std::int64_t x,
                                          std::int64_t y) const {
  if (!picture.Contains(x, y) || InTickLabelZone(x, y))
    return {};
  const Rgb c = picture.Pixel(x, y);
  if (c != clRed)
    return "the axis pixel " + PixelName(x, y) + " inside the region is " + ColourName(c) +
           ", not red";
  return {};
}

std::uint64_t PlotOracle::ReferenceDigest() const {
  std::uint64_t digest = 0xCBF29CE484222325;
  const std::size_t count = width_ * height_;
  for (std::size_t i = 0; i < count; ++i)
    digest = Mix(digest, reference_.data()[i]);
  return digest;
}

std::string PlotOracle::CheckMarkerAndLabel(const Raster& picture, std::int32_t x,
                                            std::int32_t y) const {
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

  // The label's glyphs are black where they fall, and stay within a pixel of its
  // cells.
  const PixelBox box = PointBoxesOf(scale_, x, y, font_).label;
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
        if (picture.Contains(ix, iy) && !black_or_axis(ix, iy))
          return "the glyph pixel " + PixelName(ix, iy) + " of the point's label is not black";
      }
    }
    pen_x += glyph.advance;
  }
  return {};
}

std::string PlotOracle::CheckPoint(const Raster& picture, const TCanvas& surface, std::int32_t x,
                                   std::int32_t y, std::uint64_t& digest) {
  if (std::string wrong = CheckSurfaceLeft(surface); !wrong.empty())
    return wrong;
  const PointBoxes boxes = PointBoxesOf(scale_, x, y, font_);
  const auto in_point = [&](std::int64_t ix, std::int64_t iy) {
    return boxes.marker.Contains(ix, iy) || boxes.label.Contains(ix, iy);
  };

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
      const auto ix = static_cast<std::int64_t>(column);
      const auto iy = static_cast<std::int64_t>(row);
      if (in_point(ix, iy)) {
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
        if (std::string wrong = CheckPixel(picture, ix, iy, true); !wrong.empty())
          return wrong;
      }
    }
  }
  return CheckMarkerAndLabel(picture, x, y);
}
