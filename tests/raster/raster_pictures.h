#pragma once

// Pictures of tiny rasters for the raster's tests: a raster drawn as text, one
// character per pixel, and the few colours the tests paint with, so that a
// failed comparison shows both images.

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "raster/raster.h"

namespace raster_pictures {

using Point = std::pair<std::int64_t, std::int64_t>;
using Rows = std::vector<std::string>;

constexpr std::uint32_t kBackground = 0xFFF0F0F0;
constexpr std::uint32_t kPen = 0xFF000000;
constexpr std::uint32_t kBrush = 0xFF00A000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

constexpr std::int64_t kLimit = Raster::kCoordinateLimit;
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Pictures stand for colours by one character each: '.' background, '#' pen,
// 'o' brush, 'r' red, 'w' white; '?' marks a colour none of the tests use.
// The colour a character stands for (the background for any other character).
std::uint32_t ColourOf(char symbol);

// The picture's rows, each ended by a line break.
std::string Join(const Rows& rows);

// A blank picture of the given size, and its character for pixel (x, y).
Rows BlankRows(int width, int height, char symbol);
char& At(Rows& rows, int x, int y);

// The raster as a picture, one line per row.
std::string Render(const Raster& raster);

// A raster painted as the picture shows.
Raster FromPicture(const Rows& rows);

// The pixels of one colour, sorted by x and then y.
std::vector<Point> PixelsOf(const Raster& raster, std::uint32_t colour);

// The first few pixels where two equally sized rasters differ, or "" when they
// agree; for images too large to print whole.
std::string Differences(const Raster& actual, const Raster& expected);

// The values separated by commas, for failure messages.
std::string Describe(const std::vector<std::int64_t>& values);

}  // namespace raster_pictures
