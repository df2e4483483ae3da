#pragma once

// The size of a window whose controls stand at fixed places.
//
// Under X11 and elsewhere the size is fixed, and a request to maximize is
// turned down. On Wayland a compositor decides the size of a maximized,
// fullscreen or tiled window, and Qt acknowledges the size it configures before
// the program hears of it: a window whose size is fixed then answers at a size
// the compositor did not configure and is ended with a protocol error. So on
// Wayland the window only has the size as its smallest, takes whatever larger
// size is configured, with its controls where they stand and the background
// around them, and asks to be restored when the compositor maximizes it; the
// compositor's restore gives it back its own size.

class QSize;
class QWidget;

// Gives `window` the size `size`, as the platform allows, from now on.
void FixWindowSize(QWidget& window, QSize size);
