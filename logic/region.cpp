#include "logic/region.h"

#include "logic/solution.h"

// The verdict is the solution's: one of the three systems holds.
bool RegionContains(std::int32_t size, std::int32_t x, std::int32_t y) {
  return EvaluateRegionSystems(size, x, y).Inside();
}

std::string_view VerdictText(bool inside) {
  return inside ? "Принадлежит" : "Не принадлежит";
}
