#pragma once

// Pasting into a field exactly what was copied, on one path for every way text
// comes in from outside: the paste key (Ctrl+V, Shift+Insert), a middle click
// (the primary selection) and the context menu's «Вставить». Text dropped with
// the mouse is not taken at all.
//
// Exactly: on X, Qt's clipboard hands over text after converting it, and the
// conversion drops a trailing NUL and a leading byte-order mark; a field that
// pasted "5" for the copied "\uFEFF5" would let a text that is no number pass as
// one. The owner's bytes are read directly instead.
//
// Never waiting: the bytes are read while the event loop runs on, for at most
// kPasteTimeout, and no more than a field can hold is ever read. A paste that
// does not come in time, that is too long, or that comes in units other than
// bytes, is refused with a tooltip under the field; a new paste replaces one
// still under way.

#include <QClipboard>
#include <QString>
#include <chrono>

class QLineEdit;

// How long the owner of the clipboard has to hand its text over.
inline constexpr std::chrono::milliseconds kPasteTimeout{2000};

// The tooltip when the clipboard's owner did not hand its text over in time.
QString ClipboardSilentMessage();

// The tooltip when the clipboard's owner offered its text in units other than
// bytes.
QString ClipboardNotBytesMessage();

// Decodes UTF-8 exactly: a byte-order mark and NULs are characters like any other,
// and a malformed byte, or an incomplete sequence at the end, becomes U+FFFD,
// which no rule takes for a digit.
QString DecodeUtf8Exactly(const QByteArray& bytes);

// Pastes the clipboard (or, for QClipboard::Selection, the primary selection)
// into the field at its cursor. What another program owns on X arrives later,
// from the event loop; anything else is pasted before this returns.
void PasteInto(QLineEdit& field, QClipboard::Mode mode);

// Makes every paste into the field go through PasteInto, and the field refuse
// drops.
void PasteExactly(QLineEdit& field);
