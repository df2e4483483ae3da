#pragma once

// Text on a printed page: the pages' typeface at a size in points, and a
// paragraph wrapped into a box, for the worksheet's pages and the printed
// question.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// The pages' typeface, the window's stand-in for its layout's font, which
// Debian's fonts-liberation2 installs and which has Cyrillic letters, `points`
// high on a device of `resolution` units to the inch.
QFont PageFont(double points, double resolution, bool bold = false);

// Draws `text` wrapped into the width of `box` from its top, and gives the height
// it took.
double DrawParagraph(QPainter& painter, const QRectF& box, const QString& text, const QFont& font);

// The height DrawParagraph would take, drawing nothing.
double ParagraphHeight(QPainter& painter, const QRectF& box, const QString& text,
                       const QFont& font);
