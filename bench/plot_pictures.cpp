/*
 * Builds each picture in a local raster that a canvas draws into, returns that raster by value,
 * and compares two rasters pixel by pixel.
 */
#include "plot_pictures.h"

#include <algorithm>
#include <cstddef>

#include "plot/base_picture.h"
#include "plot/canvas.h"
#include "plot/colors.h"
#include "plot/geometry.h"
#include "plot/search_plot.h"

Raster BasePicture(BitmapFont& font) {
  Raster raster(kClientWidth, kClientHeight, clBtnFace);
  TCanvas canvas(raster, font);
  DrawBasePicture(raster, canvas);
  return raster;
}

Raster SearchPicture(BitmapFont& font, const PointQuery& query) {
  Raster raster(kClientWidth, kClientHeight, clBtnFace);
  // One surface for both, so the search starts from the colours the axes left.
  TCanvas canvas(raster, font);
  DrawBasePicture(raster, canvas);
  DrawSearchPlot(canvas, query);
  return raster;
}

bool SamePixels(const Raster& a, const Raster& b) {
  // Equal pixel counts are not enough: 2 by 3 and 3 by 2 both hold 6, and std::equal below reads b
  // up to a's count.
  if (a.width() != b.width() || a.height() != b.height())
    return false;
  const std::size_t count =
      static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
  return std::equal(a.data(), a.data() + count, b.data());
}
