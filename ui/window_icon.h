#pragma once

// The launcher's icon as built into the program: 128 x 128 pixels of RGBA, four
// bytes a pixel, row by row, from the same SVG that the package installs.

#include <QIcon>

inline constexpr int kWindowIconSize = 128;
extern const unsigned char kWindowIconPixels[kWindowIconSize * kWindowIconSize * 4];

// The built-in icon, for a program that runs where no icon theme has one.
QIcon BuiltInWindowIcon();
