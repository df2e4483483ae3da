#pragma once

// The plot writes its labels in a one-bit font, and a label that loses a character
// reads as a different number: with a poor font fallback the face chosen may draw
// "-" without a single pixel, so "-5" shows as "5". Every character the plot
// draws is therefore checked for ink before the first search plot, and where one
// has none another installed sans-serif face that inks them all is taken
// instead. The window checks once, at its first valid search, which keeps the
// check off the start-up path; the draw command checks before its picture.

#include <QFont>
#include <QString>
#include <QStringList>

#include "plot/bitmap_font.h"

// Every character the plot draws: the digits and the minus sign of the numbers,
// the brackets and semicolon of the point's label, and the axis names.
inline constexpr char16_t kPlotCharacters[] = u"0123456789-(;)XY";

// Whether each of kPlotCharacters sets at least one pixel in the font.
bool InksEveryPlotCharacter(BitmapFont& font);

// The installed families that fontconfig offers for "sans-serif", best first.
QStringList InstalledSansSerifFamilies();

struct PlotFontChoice {
  BitmapFont font;
  // False when neither the preferred font nor any candidate inks every character;
  // the font is then the preferred one.
  bool inks_everything;
};

// The preferred font when it inks every plot character, else the first of the
// candidate families that does, at the preferred font's size and style.
PlotFontChoice ChoosePlotFont(const QFont& preferred, const QStringList& candidates);

// ChoosePlotFont among the installed sans-serif families; says so in one line on
// stderr when none inks every plot character.
BitmapFont PlotFont(const QFont& preferred);
