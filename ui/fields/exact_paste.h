#pragma once

// Pasting into a field exactly what was copied. On X, Qt's clipboard hands over
// text after converting it, and the conversion drops a trailing NUL and a leading
// byte-order mark; a field that pasted "5" for the copied "\uFEFF5" would let a
// text that is no number pass as one. The fields paste through this instead: by
// the paste key, a middle click (the primary selection) and the context menu.

#include <QClipboard>
#include <QString>

class QLineEdit;
class QMimeData;

// Decodes UTF-8 exactly: a byte-order mark and NULs are characters like any other,
// and a malformed byte becomes U+FFFD, which no rule takes for a digit.
QString DecodeUtf8Exactly(const QByteArray& bytes);

// The text of the clipboard or the primary selection as its owner offers it.
QString ExactClipboardText(QClipboard::Mode mode);

// Makes the field paste ExactClipboardText wherever it would paste the text that
// Qt converted.
void PasteExactly(QLineEdit& field);
