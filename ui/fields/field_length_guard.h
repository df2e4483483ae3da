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
// (bench/README.md, "The field length"): with any mix of scripts up to this
// length a focused field costs under 5 % of a core and answers a keystroke
// within 50 ms; with digits alone it stays far below both.
inline constexpr int kFieldLengthLimit = static_cast<int>(kLongestFieldText);

// The explanation shown when an edit is refused.
QString FieldTooLongMessage(int limit);

// Shows a refusal's explanation as a tooltip under the field, so that it hides
// neither the field nor its caption.
void ShowUnderField(QLineEdit& field, const QString& message);

// Explains that an edit of the field was refused as too long: in a tooltip under
// the field and in its accessible description, until its text next changes.
void ExplainRefusal(QLineEdit& field, int limit = kFieldLengthLimit);

// Makes the field refuse any edit that would leave it holding more than `limit`
// code units, and explain the refusal: in a tooltip, and in the field's
// accessible description until its text next changes, so that a screen reader
// can tell why nothing happened.
void GuardFieldLength(QLineEdit& field, int limit = kFieldLengthLimit);

// Whether putting `text` in place of the field's selection keeps the field within
// its guard's limit; always true for a field without a guard. When it would not,
// the refusal is explained as any refused edit is. Asking before inserting leaves
// the field untouched, so no change is announced for an insertion that the guard
// would undo at once.
bool AcceptsInsertion(QLineEdit& field, const QString& text);
