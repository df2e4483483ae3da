#pragma once

// What an X11 window manager is told about a fixed-size dialog window.

class QWidget;

// Tells the window manager, through the Motif hints it reads when the window is
// mapped, that the window has a border and a title bar with a close box, and may
// be moved and closed, but not resized, minimised or maximised. (Qt offers resizing
// in those hints for every framed window; its size hints alone, minimum equal to
// maximum, let some window managers still show resize handles.) Does nothing on
// other platforms. The window must already have its native window.
void OfferOnlyMoveAndClose(QWidget& window);
