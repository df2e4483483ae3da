#include "logic/region.h"

#include "logic/membership.h"

// The verdict is the decision's, the same one whose reason the window shows.
bool RegionContains(std::int32_t size, std::int32_t x, std::int32_t y) {
  return DecideMembership(size, x, y).inside;
}

std::string_view VerdictText(bool inside) {
  return inside ? "Принадлежит" : "Не принадлежит";
}
