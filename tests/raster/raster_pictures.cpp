/*
 * Turns small images into text and back, so that a test can state the image it expects as rows of
 * characters and print the one it got. Colours map to characters pixel by pixel on the way out,
 * and the reverse mapping paints a picture's characters into a new raster. Images too big for text
 * are compared by pixel value instead, giving a short list of mismatches. Nothing is remembered
 * between calls.
 */
#include "tests/raster/raster_pictures.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "raster/raster.h"

namespace raster_pictures {

namespace {

// The character that pictures a colour.
char SymbolOf(std::uint32_t colour) {
  switch (colour) {
    case kBackground:
      return '.';
    case kPen:
      return '#';
    case kBrush:
      return 'o';
    case kRed:
      return 'r';
    case kWhite:
      return 'w';
    default:
      return '?';
  }
}

}  // namespace

std::uint32_t ColourOf(char symbol) {
  switch (symbol) {
    case '#':
      return kPen;
    case 'o':
      return kBrush;
    case 'r':
      return kRed;
    case 'w':
      return kWhite;
    // '.' has no case of its own and reaches the background here. So does '?', which means a
    // colour rendered as '?' does not survive the trip back.
    default:
      return kBackground;
  }
}

std::string Join(const Rows& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text += row;
    text += '\n';
  }
  return text;
}

Rows BlankRows(int width, int height, char symbol) {
  return Rows(static_cast<std::size_t>(height),
              std::string(static_cast<std::size_t>(width), symbol));
}

char& At(Rows& rows, int x, int y) {
  return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

std::string Render(const Raster& raster) {
  Rows rows = BlankRows(raster.width(), raster.height(), ' ');
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      At(rows, x, y) = SymbolOf(raster.Pixel(x, y));
    }
  }
  return Join(rows);
}

Raster FromPicture(const Rows& rows) {
  // The first row alone sets the width, so the picture needs at least one row.
  Raster raster(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), kBackground);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      raster.SetPixel(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y),
                      ColourOf(rows[y][x]));
    }
  }
  return raster;
}

std::vector<Point> PixelsOf(const Raster& raster, std::uint32_t colour) {
  std::vector<Point> points;
  // With x in the outer loop the points come out in the order std::pair sorts by, so they compare
  // directly with a sorted list.
  for (int x = 0; x < raster.width(); ++x) {
    for (int y = 0; y < raster.height(); ++y) {
      if (raster.Pixel(x, y) == colour) {
        points.emplace_back(x, y);
      }
    }
  }
  return points;
}

std::string Differences(const Raster& actual, const Raster& expected) {
  std::ostringstream out;
  int shown = 0;
  for (int y = 0; y < actual.height() && shown < 8; ++y) {
    for (int x = 0; x < actual.width() && shown < 8; ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
        // std::hex stays in force on the stream, so std::dec must follow before the next
        // coordinates are written.
        out << "(" << x << ", " << y << "): got " << std::hex << actual.Pixel(x, y) << ", want "
            << expected.Pixel(x, y) << std::dec << "\n";
        ++shown;
      }
    }
  }
  return out.str();
}

std::string Describe(const std::vector<std::int64_t>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i == 0 ? "" : ", ") << values[i];
  }
  return out.str();
}

}  // namespace raster_pictures
