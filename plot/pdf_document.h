#pragma once

// A PDF document written by Qt's PDF writer as it is drawn, the same bytes for
// the same drawing: the one date Qt writes is blanked out on the way
// (plot/dateless_pdf_device.h). (Qt lists the fonts in the order of a hash
// table, which needs its seed fixed for the process as well:
// cli/draw/offscreen_application.h fixes it.)

#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <functional>

#include "plot/byte_sink.h"

// The drawing of a document's pages: `draw` paints them with the painter,
// asking the writer for each new page.
using PdfDrawing = std::function<void(QPdfWriter& writer, QPainter& painter)>;

// Draws a document of pages of the given size, at `resolution` painter units to
// the inch, titled `title`, handing the file's bytes to `sink` as the writer
// makes them: each page's as the page ends. Gives 0 once every byte is taken,
// otherwise the errno value of the first write that failed.
int WritePdf(const ByteSink& sink, const QPageSize& page_size, int resolution, const QString& title,
             const PdfDrawing& draw);

// The same document made in memory: the file's bytes.
QByteArray MakePdf(const QPageSize& page_size, int resolution, const QString& title,
                   const PdfDrawing& draw);
