#pragma once

// Where the window opens: at its own position when the whole window fits on the
// screen there, otherwise at the nearest position where it does. A scaled screen
// (200 % on 1920 x 1080, say) has room for less than the window's position and
// size ask for.

#include <QPoint>
#include <QRect>
#include <QSize>

// The outer top-left corner for a window of `outer` size that asks for
// `wanted`, on a screen whose free area is `available`. A window larger than
// the area keeps its top-left corner in it.
QPoint FittingPosition(QPoint wanted, QSize outer, QRect available);
