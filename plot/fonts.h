#pragma once

// The fonts the layout names, made under the names of their installed stand-ins.
// The plot writes its labels in the window font; the window's captions use the
// others.

#include <QFont>
#include <QString>

// The layout names its typefaces by their Windows names; these stand in for them.
inline constexpr char kSansSerifFamily[] = "MS Sans Serif";
inline constexpr char kCaptionFamily[] = "Myriad Web Pro";
inline constexpr char kSansSerifSubstitute[] = "Liberation Sans";
inline constexpr char kCaptionSubstitute[] = "PT Sans";

// The window's own font, "MS Sans Serif" at 8 points: the smallest size that
// typeface has, so no caption in it is drawn smaller.
inline constexpr int kWindowFontHeight = -11;

// Makes the layout's family names stand for their installed stand-ins. Call once,
// before any font is made.
void InstallFontSubstitutes();

enum class FontStyle { kRegular, kBold, kBoldUnderlined };

// A font given as the layout gives it. A negative height is the height of the
// characters in pixels and becomes the pixel size as it stands; a positive one is
// the height of the whole character cell and becomes the largest pixel size whose
// cell is no taller.
QFont LayoutFont(const QString& family, int height, FontStyle style = FontStyle::kRegular);

// The window font, LayoutFont(kSansSerifFamily, kWindowFontHeight), in which the
// plot writes its labels too.
QFont WindowFont();
