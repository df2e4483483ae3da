#pragma once

// The pages of a worksheet, drawn with QPainter into an A4 PDF: for each
// variant a page with the header's lines, the task, the print figure of the
// region (plot/region_figure.h), the points and a table for the answers; then,
// unless left out, the key: each point's verdict with its reason. Vectors
// throughout, the text in the worksheet's font, embedded by Qt's PDF writer.

#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

#include "logic/worksheet_points.h"
#include "plot/byte_sink.h"

struct WorksheetLayout {
  // Large print: every text and the figure larger, for pupils who need it.
  bool large = false;
  // Whether the key's pages follow the variants.
  bool key = true;
  // The number the worksheet was made from, printed small on every page so the
  // same sheet and key can be made again; none for a sheet of given questions.
  std::optional<std::uint32_t> seed;
};

// Where the figure stands on a variant's page, in the painter's units of a page
// of the given size: for the tests that read the rendered page.
QRectF WorksheetFigureArea(const QRectF& page, bool large);

// Writes the worksheet as a PDF file to `sink`, each page as it is made: one
// page per variant, then the key's pages. The same variants and layout give
// the same bytes: the file carries no time. Gives 0 once every byte is taken,
// otherwise the errno value of the first write that failed.
int WriteWorksheetPdf(const ByteSink& sink, const std::vector<WorksheetVariant>& variants,
                      const WorksheetLayout& layout);
