#pragma once

// The region of size R and the verdict on a point.
//
// For R >= 1 the region is the union of
//   - the quarter disc of radius R with x < 0 and y > 0, its arc included;
//   - the quarter ring with x >= 0 and y > 0 between the circles of radius R/2
//     and R, both arcs included;
//   - the triangle with corners (0, 0), (-R, 0) and (0, -R), its sides included.
// So the positive x axis never belongs, nor does any point with x > 0 and y <= 0.

#include <cstdint>
#include <string_view>

// Whether the point (x, y) lies in the region of the given size. Exact for every
// 32-bit argument: the squares and sums are never rounded and never wrap. It is
// the verdict of the solution's systems (logic/solution.h), which DecideMembership
// (logic/membership.h) reaches as well when it says why.
bool RegionContains(std::int32_t size, std::int32_t x, std::int32_t y);

// The text the window shows for a verdict, in UTF-8: "Принадлежит" when the point
// belongs, "Не принадлежит" when it does not.
std::string_view VerdictText(bool inside);
