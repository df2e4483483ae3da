#pragma once

// How long a text an input field holds. A field lays out and redraws its whole
// line at every blink of its caret, so a text of millions of characters keeps the
// program busy and the window frozen; below the limit a focused field stays cheap.
//
// An edit that would make the text longer, a paste or a keystroke, is refused
// whole: the field keeps the text it had, and a tooltip beside it says why.
// Nothing is ever cut short, so what the field holds is always exactly what the
// user put there.

#include <QString>

#include "logic/query.h"

class QLineEdit;

// The most UTF-16 code units an input field holds. Measured on the real window
// (README, "Long texts"): with any mix of scripts up to this length a focused
// field costs under 5 % of a core and answers a keystroke within 50 ms; with
// digits alone it stays far below both.
inline constexpr int kFieldLengthLimit = static_cast<int>(kLongestFieldText);

// The explanation shown when an edit is refused.
QString FieldTooLongMessage(int limit);

// Shows a refusal's explanation as a tooltip under the field, so that it hides
// neither the field nor its caption.
void ShowUnderField(QLineEdit& field, const QString& message);

// Makes the field refuse any edit that would leave it holding more than `limit`
// code units, and explain the refusal.
void GuardFieldLength(QLineEdit& field, int limit = kFieldLengthLimit);
