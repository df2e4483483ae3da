#pragma once

// Where a small box that explains the plot opens, so that it covers none of the
// window: beside it, on the right where the screen has room, else on the left,
// its top level with the window's; else below the window, else above it, its
// left edge level with the window's. Where no side has room (a window nearly as
// large as its screen), it opens over the window's right-hand side, which holds
// the controls, right edges and tops lined up. The box is kept whole on the
// screen where it fits.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a box of `box_size`, frame included, for a window whose
// frame is `window_frame` on a screen of `screen` (its available geometry).
QPoint BesideWindow(const QRect& window_frame, QSize box_size, const QRect& screen);
