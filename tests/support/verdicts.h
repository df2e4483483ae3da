#pragma once

// The verdicts as the user reads them in the result field, written out here rather
// than taken from the program, so that a changed text fails the checks that
// compare the window with the region's rule.

#include <QString>

inline QString ExpectedVerdict(bool inside) {
  return inside ? QStringLiteral("Принадлежит") : QStringLiteral("Не принадлежит");
}
