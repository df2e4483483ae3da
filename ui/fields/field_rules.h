#pragma once

// The rule each input field's text must meet, told where the user meets the
// field: as its tooltip for the mouse and as its accessible description for
// screen readers. The limits come from the query's own constants, so the rules
// say what the search checks.

#include <QString>

class QLineEdit;

// The scale M: an integer from 10, with M·R at most 200.
QString ScaleFieldRule();
// The size R: an integer from 1, with M·R at most 200.
QString SizeFieldRule();
// A coordinate of the point, named as its caption names it: any 32-bit integer.
QString CoordinateFieldRule(const QString& caption);

// Gives the field its rule as tooltip and accessible description. The length
// guard's refusal takes the description over until the next edit, and then
// gives it back.
void StateFieldRule(QLineEdit& field, const QString& rule);
