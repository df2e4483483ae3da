#include "ui/verdict/beside_window.h"

#include <algorithm>

QPoint BesideWindow(const QRect& window_frame, QSize box_size, const QRect& screen) {
  // QRect's right() is the last pixel column, so the column after it is right() + 1.
  const int right_of_window = window_frame.right() + 1;
  const int left_of_window = window_frame.left() - box_size.width();
  int left = 0;
  if (right_of_window + box_size.width() <= screen.right() + 1)
    left = right_of_window;
  else if (left_of_window >= screen.left())
    left = left_of_window;
  else
    left = window_frame.right() + 1 - box_size.width();
  // Kept on the screen; a box larger than the screen keeps its top-left corner on it.
  left = std::max(screen.left(), std::min(left, screen.right() + 1 - box_size.width()));
  const int top =
      std::max(screen.top(), std::min(window_frame.top(), screen.bottom() + 1 - box_size.height()));
  return {left, top};
}
