#pragma once

// Reads an X selection (the clipboard, or the primary selection that a middle
// click pastes) as the bytes its owner offers as UTF-8 text, without any of the
// conversions Qt's clipboard applies on the way: Qt drops a trailing NUL and a
// leading byte-order mark, which would let a text that is not a number pass as one.

#include <QByteArray>
#include <optional>

enum class X11Selection { kClipboard, kPrimary };

// The owner's UTF-8 text, fetched over a connection of its own to the display that
// DISPLAY names. Empty when there is no such display, no owner, no UTF-8 text or
// no answer within the timeout. Never call it while this process owns the
// selection: the answer would have to come from the thread that is waiting for it.
std::optional<QByteArray> ReadX11SelectionUtf8(X11Selection selection, int timeout_ms = 2000);
