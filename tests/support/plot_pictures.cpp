/*
 * Builds each picture on a fresh image and compares images through their contiguous pixel arrays.
 */
#include "tests/support/plot_pictures.h"

#include <algorithm>
#include <cstddef>

#include "plot/base_picture.h"
#include "plot/search_plot.h"

// The image is declared before the surface, so it already exists when the surface is bound to it.
BasePlot::BasePlot(BitmapFont& font) : canvas(raster, font) {
  DrawBasePicture(raster, canvas);
}

Raster BasePicture(BitmapFont& font) {
  return BasePlot(font).raster;
}

// The plot is local, so its image is returned by value.
Raster SearchPicture(BitmapFont& font, const PointQuery& query) {
  BasePlot plot(font);
  DrawSearchPlot(plot.canvas, query);
  return plot.raster;
}

namespace {

std::size_t PixelCount(const Raster& raster) {
  return static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height());
}

}  // namespace

// Sizes go first: 2x3 and 3x2 images both hold six pixels, and std::equal takes its length from
// the first image alone, so a smaller second one would be overrun.
bool SamePixels(const Raster& a, const Raster& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + PixelCount(a), b.data());
}

std::vector<Rgb> PixelsOf(const Raster& raster) {
  return {raster.data(), raster.data() + PixelCount(raster)};
}

std::string PixelName(std::int64_t x, std::int64_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

QByteArray Where(const char* what, std::int64_t x, std::int64_t y) {
  return QByteArray(what) + " at " + QByteArray::fromStdString(PixelName(x, y));
}
