#pragma once

// Where a small box that explains the plot opens, so that it never covers the
// plot: beside the window, on the right where it fits on the screen, else on the
// left; where neither side has room (a window as wide as its screen), over the
// window's right-hand side, which holds the controls, right edges lined up.
// The box is kept whole on the screen, its top level with the window's.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a box of `box_size`, frame included, for a window whose
// frame is `window_frame` on a screen of `screen` (its available geometry).
QPoint BesideWindow(const QRect& window_frame, QSize box_size, const QRect& screen);
