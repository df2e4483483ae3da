#pragma once

// What every search plot must look like, read from the rules of the region and of
// the plot rather than from the code that draws it, so that a fault in the drawing
// cannot hide itself by being repeated in the check.
//
// One oracle serves one scale M and size R. It first checks the picture of a point
// far off the image, the reference, against rules that hold for every search:
// - only the program's four colours appear;
// - no pixel at least 2 px outside the region (its exact membership rule scaled
//   by M) is white;
// - every pixel at least 2 px inside it is white, or is a black pixel or a
//   hollow of a text or of the marker, or is red where the base picture has its
//   red axes, arrowheads and letters or where the axes are drawn red again after
//   the shading, and those axis stretches are red;
// - the surface is left with pen red, font black and brush the button face;
// - every tick pixel is black, but where an axis stretch is drawn red again;
// - the axes are red wherever the outline and the ticks leave them;
// - each tick label stands at the place the plot gives it or, where that place
//   would touch a letter, an arrowhead, an axis where it stays red, another tick
//   or an earlier label, at a place along its axis, on its side or across,
//   nearest to it among those that touch nothing; two blank pixels at least
//   stand between its glyphs and a letter or an arrowhead.
// A picture of a point on the image is then compared with the reference: outside
// the point's marker and label it must be the same picture, apart from the hollow
// of a tick's label that the point's label broke open, which the shading then
// reaches, and apart from the tick labels, which keep clear of the point's marker
// and label's cells as they do of the rest and may stand elsewhere for it; inside
// them the same rules hold, and the marker's ring is black. The point's label
// reads whole: in its cells its glyph pixels are black and no other pixel is black
// or red.

#include <cstdint>
#include <string>
#include <vector>

#include "plot/bitmap_font.h"
#include "plot/canvas.h"
#include "raster/raster.h"
#include "tests/support/region_oracle.h"

// A half-open rectangle of client pixels.
struct PixelBox {
  std::int64_t left;
  std::int64_t top;
  std::int64_t right;
  std::int64_t bottom;

  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  bool Meets(const PixelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// The client pixels on which a point at (x, y) in units may draw: its marker, and
// its label's cells with a pixel to spare on either side for glyphs that reach
// beyond them.
struct PointBoxes {
  PixelBox marker;
  PixelBox label;
};
PointBoxes PointBoxesOf(std::int32_t scale, std::int32_t x, std::int32_t y, BitmapFont& font);

// Whether anything a point at (x, y) draws can reach the client image.
bool PointReachesImage(std::int32_t scale, std::int32_t x, std::int32_t y, BitmapFont& font);

class PlotOracle {
 public:
  // The oracle for the scale and size; `base` is the client image before the
  // search (background, axes and frame). The font measures the texts; it is not
  // used to draw anything.
  PlotOracle(std::int32_t scale, std::int32_t size, const Raster& base, BitmapFont& font);

  // Checks the picture of the point far away, drawn by `surface`, and keeps it
  // as the reference for CheckPoint. Returns what is wrong with it, or an empty
  // text.
  std::string CheckReference(const Raster& picture, const TCanvas& surface);

  // Checks the picture of the point (x, y) against the reference. Returns what is
  // wrong with it, or an empty text. Every pixel in which the picture differs from
  // the reference goes into `digest`, so that the digest of the reference and of
  // the differences names every picture exactly.
  std::string CheckPoint(const Raster& picture, const TCanvas& surface, std::int32_t x,
                         std::int32_t y, std::uint64_t& digest);

  // Whether the tick labels of the last point checked stand elsewhere than in the
  // reference, kept clear of the point.
  bool PointMovedTickLabels() const;

  // A hash of the last point's picture alone: the reference's digest and the
  // pixels that differ from it.
  std::uint64_t PictureHash() const;

  // A digest of every pixel of the reference.
  std::uint64_t ReferenceDigest() const;

  // The tick labels of the reference that stand away from the place the plot
  // gives them, each as "text (x, y) -> (x, y)", or an empty text.
  std::string MovedLabels() const;

 private:
  Rgb BaseAt(std::int64_t x, std::int64_t y) const { return base_.Pixel(x, y); }
  bool MayBeRed(std::int64_t x, std::int64_t y) const;
  bool OnRepairedStretch(std::int64_t x, std::int64_t y) const;
  bool InTickLabelZone(std::int64_t x, std::int64_t y) const;
  std::int64_t SmallRadius() const;
  bool OnRedAxis(std::int64_t x, std::int64_t y) const;
  void PlaceTickLabels();
  void HoldFixedMarks();
  // Finds the tick labels in the picture, kept clear of the point's marker and
  // label's cells where they are given.
  std::string FindTickLabels(const Raster& picture, const PixelBox* marker,
                             const PixelBox* point_label);
  std::string CheckTicks(const Raster& picture) const;

  // Whether the pixel of the picture may have its colour there; `texts` are the
  // boxes where glyphs and the marker may stand. Returns what is wrong, or "".
  std::string CheckPixel(const Raster& picture, std::int64_t x, std::int64_t y,
                         bool in_text_or_marker) const;
  // Whether a pixel of the button face inside the region lies in a small part
  // walled off by black that the shading never reached.
  bool IsHollow(const Raster& picture, std::int64_t x, std::int64_t y) const;
  PixelBox LabelCells(std::int32_t x, std::int32_t y) const;
  std::vector<bool> LabelGlyphs(const PixelBox& cells, std::int32_t x, std::int32_t y) const;
  std::string CheckLabelWhole(const Raster& picture, const PixelBox& cells,
                              const std::vector<bool>& glyphs, bool& boxed) const;
  std::string CheckMarker(const Raster& picture, std::int32_t x, std::int32_t y) const;

  std::int32_t scale_;
  std::int32_t size_;
  std::int64_t radius_;  // M * R, in pixels
  const Raster& base_;
  BitmapFont& font_;
  std::size_t width_;
  std::size_t height_;
  region_oracle::PixelDepths depths_;
  // The six ticks' pixels, and for each tick its label: the text, the place the
  // plot gives it (kept whole on the image) and where the reference has it.
  struct TickLabel {
    std::u16string text;
    bool along_horizontal_axis;
    std::int64_t x, y;
    std::int64_t found_x, found_y;
  };
  std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>> tick_pixels_;
  std::vector<TickLabel> tick_labels_;
  std::vector<PixelBox> tick_label_zones_;
  // Who holds each pixel that the tick labels keep clear of, whatever the point.
  std::vector<std::uint8_t> holders_;
  Raster reference_;
  std::vector<TickLabel> reference_labels_;
  std::vector<PixelBox> reference_zones_;
  bool point_moved_labels_ = false;
  std::uint64_t picture_hash_ = 0;
};
