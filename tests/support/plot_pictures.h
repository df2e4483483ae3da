#pragma once

// Pictures of the plot as the tests, the sweep, the fuzzers and the benchmarks
// draw and compare them: the client image with the base picture, drawn the way
// the window draws it, a search plot over it, and what tells two pictures or two
// pixels apart.

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/query.h"
#include "plot/bitmap_font.h"
#include "plot/canvas.h"
#include "plot/colors.h"
#include "plot/geometry.h"
#include "raster/raster.h"

// A client-sized image with the base picture of axes and frame, and the surface
// that drew it, its colours as the base picture leaves them, ready for a search.
struct BasePlot {
  explicit BasePlot(BitmapFont& font);
  // The surface draws into this very image.
  BasePlot(const BasePlot&) = delete;
  BasePlot& operator=(const BasePlot&) = delete;

  Raster raster{kClientWidth, kClientHeight, clBtnFace};
  TCanvas canvas;
};

// The client image with the base picture.
Raster BasePicture(BitmapFont& font);

// The base picture with the search plot of the query drawn over it on the same
// surface, so that the search starts from the colours the axes left.
Raster SearchPicture(BitmapFont& font, const PointQuery& query);

// Whether two images have the same size and the same pixels.
bool SamePixels(const Raster& a, const Raster& b);

// Every pixel of the image, row by row.
std::vector<Rgb> PixelsOf(const Raster& raster);

// A pixel's place as the failure messages name it: "(x, y)".
std::string PixelName(std::int64_t x, std::int64_t y);

// "what at (x, y)", for a failed check of a pixel.
QByteArray Where(const char* what, std::int64_t x, std::int64_t y);
