#include "plot/region_shading.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// How the shading gets its pixels without filling pixel by pixel: the region's
// black outline closes the rows inside it, so that a border fill from a pixel of
// them reaches exactly the pixels of the rows linked to it through pixels that are
// not black, and never a pixel beyond (plot/region_pixels.h; its tests check
// this for every size). Starting fills from the usual seed and from every pixel
// of the rows that is neither black, nor of the brush colour, nor a hollow thus
// paints every pixel of the rows that is not black, except in the parts that
// hold no such pixel: parts of hollows, and of pixels that have the brush colour
// already. So those few parts are found first, around the hollows, and then
// every row is painted in one pass, leaving them out.

namespace {

// Whether the pixel lies in a row inside the region.
bool InsideRows(const RegionPixels& region, std::int64_t x, std::int64_t y) {
  return RowsInsideMeet(region, x, y, x + 1, y + 1);
}

// The pixels of the parts of the rows that no fill would start from, sorted.
std::vector<ImagePixel> PartsNoFillStartsFrom(const TCanvas& canvas, const RegionPixels& region,
                                              const Hollows& hollows) {
  const Rgb brush = canvas.BrushColor();
  std::vector<ImagePixel> kept;
  std::vector<ImagePixel> part;
  for (const ImagePixel& start : hollows.Pixels()) {
    if (!canvas.Contains(start.x, start.y) || canvas.Pixel(start.x, start.y) == clBlack ||
        std::binary_search(kept.begin(), kept.end(), start) ||
        !InsideRows(region, start.x, start.y)) {
      continue;
    }
    // The part through pixels that are not black, until a pixel a fill would
    // start from turns up.
    part.assign(1, start);
    bool fill_starts_here = false;
    for (std::size_t next = 0; next < part.size() && !fill_starts_here; ++next) {
      const ImagePixel p = part[next];
      const ImagePixel neighbours[] = {
          {p.y, p.x - 1}, {p.y, p.x + 1}, {p.y - 1, p.x}, {p.y + 1, p.x}};
      for (const ImagePixel& n : neighbours) {
        if (!canvas.Contains(n.x, n.y))
          continue;
        const Rgb colour = canvas.Pixel(n.x, n.y);
        if (colour == clBlack || std::find(part.begin(), part.end(), n) != part.end())
          continue;
        if (colour != brush && !hollows.Contains(n.x, n.y)) {
          fill_starts_here = true;
          break;
        }
        part.push_back(n);
      }
    }
    if (!fill_starts_here) {
      kept.insert(kept.end(), part.begin(), part.end());
      std::sort(kept.begin(), kept.end());
    }
  }
  return kept;
}

}  // namespace

void ShadeRegion(TCanvas& canvas, const RegionPixels& region, const Hollows& hollows) {
  const std::vector<ImagePixel> kept = PartsNoFillStartsFrom(canvas, region, hollows);
  // The runs come row by row from the top and left to right within a row, as the
  // kept pixels are sorted, so one pass over those serves every run.
  auto next = kept.begin();
  ForEachRowInside(region, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
    // Each run is painted but for the kept pixels on it.
    while (next != kept.end() && *next < ImagePixel{y, first})
      ++next;
    std::int64_t from = first;
    for (; next != kept.end() && next->y == y && next->x <= last; ++next) {
      canvas.PaintRunBetweenBorders(y, from, next->x - 1, clBlack);
      from = next->x + 1;
    }
    canvas.PaintRunBetweenBorders(y, from, last, clBlack);
  });
}
