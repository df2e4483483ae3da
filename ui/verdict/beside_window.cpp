#include "ui/verdict/beside_window.h"

#include <algorithm>

namespace {

// The position moved as little as needed to keep the box on the screen; a box
// larger than the screen keeps its top-left corner on it.
QPoint KeptOnScreen(QPoint position, QSize box_size, const QRect& screen) {
  // QRect's right() and bottom() are its last pixels, so the screen ends one after.
  const int left =
      std::max(screen.left(), std::min(position.x(), screen.right() + 1 - box_size.width()));
  const int top =
      std::max(screen.top(), std::min(position.y(), screen.bottom() + 1 - box_size.height()));
  return {left, top};
}

}  // namespace

QPoint BesideWindow(const QRect& window_frame, QSize box_size, const QRect& screen) {
  const int after_right = window_frame.right() + 1;
  const int after_bottom = window_frame.bottom() + 1;
  QPoint position;
  if (after_right + box_size.width() <= screen.right() + 1)
    position = {after_right, window_frame.top()};
  else if (window_frame.left() - box_size.width() >= screen.left())
    position = {window_frame.left() - box_size.width(), window_frame.top()};
  else if (after_bottom + box_size.height() <= screen.bottom() + 1)
    position = {window_frame.left(), after_bottom};
  else if (window_frame.top() - box_size.height() >= screen.top())
    position = {window_frame.left(), window_frame.top() - box_size.height()};
  else
    position = {after_right - box_size.width(), window_frame.top()};
  return KeptOnScreen(position, box_size, screen);
}
