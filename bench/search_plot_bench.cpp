// How long the whole search plot of the largest region takes to draw, compared with
// the floor of client_fill_floor.h: one std::fill of the client image.

#include <benchmark/benchmark.h>

#include <chrono>

#include "client_fill_floor.h"
#include "largest_region_query.h"
#include "plot/bitmap_font.h"
#include "plot/canvas.h"
#include "plot/colors.h"
#include "plot/fonts.h"
#include "plot/geometry.h"
#include "plot/search_plot.h"
#include "raster/raster.h"
#include "tests/support/plot_pictures.h"

namespace {

// What restoring the base picture before each plot costs. The plot benchmark leaves
// this copy out of its timing; it is measured here so that the figure it leaves out
// can still be seen.
void CopyBasePicture(benchmark::State& state) {
  BitmapFont font(LayoutFont(kSansSerifFamily, -11));
  const Raster base = BasePicture(font);
  Raster raster = base;
  for (auto _ : state) {
    raster = base;
    benchmark::DoNotOptimize(raster.data());
    benchmark::ClobberMemory();
  }
}

// Each plot is drawn on a fresh copy of the base picture, as the window draws it
// after the fields were cleared. The copy is left out by timing the plot alone with
// the steady clock: pausing the benchmark's own timer instead reads the process's
// CPU clock twice per plot, a system call under a hypervisor, which added some
// 10 % to the figure. The glyphs are rendered by a first plot before the timing,
// since the window's font keeps them for its whole life.
void DrawLargestSearchPlot(benchmark::State& state) {
  BitmapFont font(LayoutFont(kSansSerifFamily, -11));
  const Raster base = BasePicture(font);
  const Raster expected = SearchPicture(font, kLargestRegionQuery);
  Raster raster = base;
  for (auto _ : state) {
    raster = base;
    TCanvas canvas(raster, font);
    benchmark::ClobberMemory();
    const auto start = std::chrono::steady_clock::now();
    DrawSearchPlot(canvas, kLargestRegionQuery);
    benchmark::DoNotOptimize(raster.data());
    benchmark::ClobberMemory();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }

  // Checked outside the timing: the last plot must be the plot drawn from scratch,
  // and it must have shaded the region.
  const int inside = kPlotOrigin - 100;
  if (!SamePixels(raster, expected)) {
    state.SkipWithError("the plot on the restored base picture differs from one drawn afresh");
  } else if (raster.Pixel(inside, inside) != clWhite) {
    state.SkipWithError("the region of M=10 R=20 is not shaded at (108, 108)");
  }
}

}  // namespace

BENCHMARK(FillClientImage)->Name("std::fill/client_image");
BENCHMARK(CopyBasePicture)->Name("base_picture_copy/client_image");
BENCHMARK(DrawLargestSearchPlot)->Name("DrawSearchPlot/M:10/R:20")->UseManualTime();
