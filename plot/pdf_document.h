#pragma once

// A PDF document made in memory by Qt's PDF writer, the same bytes for the same
// drawing: the one date Qt writes is blanked out. (Qt lists the fonts in the
// order of a hash table, which needs its seed fixed for the process as well:
// cli/draw/offscreen_application.h fixes it.)

#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <functional>

// Draws a document of pages of the given size, at `resolution` painter units to
// the inch, titled `title`: `draw` paints its pages with the painter, asking the
// writer for each new page. Gives the file's bytes.
QByteArray MakePdf(const QPageSize& page_size, int resolution, const QString& title,
                   const std::function<void(QPdfWriter& writer, QPainter& painter)>& draw);
