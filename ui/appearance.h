#pragma once

// The program's fixed look: the same light colours, fonts and sizes on every
// desktop, whatever its theme, so that the drawing's black, white and red always
// read as intended.

#include <QFont>
#include <QString>

class QApplication;

// The layout names its typefaces by their Windows names; these stand in for them.
inline constexpr char kSansSerifFamily[] = "MS Sans Serif";
inline constexpr char kCaptionFamily[] = "Myriad Web Pro";
inline constexpr char kSansSerifSubstitute[] = "Liberation Sans";
inline constexpr char kCaptionSubstitute[] = "PT Sans";

// The window's own font, "MS Sans Serif" at 8 points: the smallest size that
// typeface has, so no caption in it is drawn smaller.
inline constexpr int kWindowFontHeight = -11;

// Installs the font substitutes, the Fusion style and the light palette whose
// window and button colour is the button face. Call once, before any window.
void ApplyFixedLook(QApplication& app);

enum class FontStyle { kRegular, kBold, kBoldUnderlined };

// A font given as the layout gives it. A negative height is the height of the
// characters in pixels and becomes the pixel size as it stands; a positive one is
// the height of the whole character cell and becomes the largest pixel size whose
// cell is no taller.
QFont LayoutFont(const QString& family, int height, FontStyle style = FontStyle::kRegular);

// The window font, LayoutFont(kSansSerifFamily, kWindowFontHeight).
QFont WindowFont();
