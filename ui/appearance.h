#pragma once

// The program's fixed look: the same light colours, fonts and sizes on every
// desktop, whatever its theme, so that the drawing's black, white and red always
// read as intended.

#include <QFont>
#include <QSize>
#include <QString>

class QApplication;

// The layout names its typefaces by their Windows names; these stand in for them.
inline constexpr char kSansSerifFamily[] = "MS Sans Serif";
inline constexpr char kCaptionFamily[] = "Myriad Web Pro";
inline constexpr char kSansSerifSubstitute[] = "Liberation Sans";
inline constexpr char kCaptionSubstitute[] = "PT Sans";

// Installs the font substitutes, the Fusion style and the light palette whose
// window and button colour is the button face. Call once, before any window.
void ApplyFixedLook(QApplication& app);

enum class FontStyle { kRegular, kBold, kBoldUnderlined };

// A font given as the layout gives it: a negative height is the height of the
// characters in pixels, a positive one the height of the whole character cell.
QFont LayoutFont(const QString& family, int height, FontStyle style = FontStyle::kRegular);

// The font, made smaller where needed so that the text fits the box.
QFont FittedFont(QFont font, const QString& text, QSize box);
