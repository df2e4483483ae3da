#include "ui/window_placement.h"

#include <algorithm>

namespace {

// The nearest start in [first, last - length + 1], or `first` where the length
// does not fit.
int FittingStart(int wanted, int length, int first, int last) {
  return std::max(first, std::min(wanted, last - length + 1));
}

}  // namespace

QPoint FittingPosition(QPoint wanted, QSize outer, QRect available) {
  return {FittingStart(wanted.x(), outer.width(), available.left(), available.right()),
          FittingStart(wanted.y(), outer.height(), available.top(), available.bottom())};
}
