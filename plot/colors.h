#pragma once

// The colours the window draws with, as 0xAARRGGBB pixel values (the layout of a
// 32-bit RGB image). The names are those the layout and the drawing speak of.

#include <cstdint>

using Rgb = std::uint32_t;

inline constexpr Rgb clBlack = 0xFF000000;
inline constexpr Rgb clWhite = 0xFFFFFFFF;
inline constexpr Rgb clRed = 0xFFFF0000;
// Text colour of windows and controls.
inline constexpr Rgb clWindowText = clBlack;
// Face colour of buttons, which is also the window's and the panels' background.
inline constexpr Rgb clBtnFace = 0xFFF0F0F0;
