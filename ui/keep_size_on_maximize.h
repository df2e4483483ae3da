#pragma once

// Keeps a fixed-size window at its size when a title bar asks to maximize it.
//
// Qt's own title bar on Wayland offers maximize on every window, fixed or not,
// and a click on it asks the compositor at once. A compositor that grants the
// request holds the window to the size it configured for as long as the window
// is maximized: a window that answers with its own size is ended with a
// protocol error. So on Wayland the window takes the maximized size while the
// compositor holds it there, and asks to be restored at once; as soon as the
// compositor gives it back its own size, the size is fixed again. On other
// platforms the request is only turned down, and the size never changes.
//
// Either way the title bar goes on offering to maximize rather than to restore
// a window that keeps its size.

class QSize;
class QWidget;

// Watches `window`, whose size is fixed at `size`, from now on.
void KeepSizeOnMaximize(QWidget& window, QSize size);
