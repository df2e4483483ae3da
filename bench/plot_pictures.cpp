#include "plot_pictures.h"

#include <algorithm>
#include <cstddef>

#include "axes.h"
#include "canvas.h"
#include "colors.h"
#include "plot_geometry.h"
#include "search_plot.h"

namespace {

// The base picture on an image of the background colour, as the window draws it.
void DrawBase(TCanvas& canvas, Raster& raster) {
  DrawAxes(canvas);
  DrawFieldFrame(raster);
}

}  // namespace

Raster BasePicture(BitmapFont& font) {
  Raster raster(kClientWidth, kClientHeight, clBtnFace);
  TCanvas canvas(raster, font);
  DrawBase(canvas, raster);
  return raster;
}

Raster SearchPicture(BitmapFont& font, const PointQuery& query) {
  Raster raster(kClientWidth, kClientHeight, clBtnFace);
  // One surface for both, so the search starts from the colours the axes left.
  TCanvas canvas(raster, font);
  DrawBase(canvas, raster);
  DrawSearchPlot(canvas, query);
  return raster;
}

bool SamePixels(const Raster& a, const Raster& b) {
  if (a.width() != b.width() || a.height() != b.height())
    return false;
  const std::size_t count =
      static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
  return std::equal(a.data(), a.data() + count, b.data());
}
