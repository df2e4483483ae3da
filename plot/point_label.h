#pragma once

// How the plot names a point: its two coordinates in decimal, in brackets,
// separated by a semicolon, as "(-2;3)". The search plot writes it beside the
// marker and the picking tooltip shows it for the point under the pointer.

#include <QString>
#include <cstdint>

QString PointLabel(std::int32_t x, std::int32_t y);
