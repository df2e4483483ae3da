#pragma once

// The drawing at its true size for paper and for documents: the print figure of
// the region (plot/region_figure.h) as a picture or in vectors, and a picture
// of the plot placed in a PDF or SVG file at the size the screen shows it.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "plot/region_figure.h"

// The vector formats a drawing is written in, by the suffixes ".pdf" and ".svg".
enum class DocumentFormat : std::uint8_t { kPdf, kSvg };

// The vector format the name's suffix asks for, in any case, or none.
std::optional<DocumentFormat> DocumentFormatOfName(const QString& path);

// The side of the print figure's square at one picture pixel to a screen pixel:
// the plot field's.
inline constexpr int kFigureSide = 400;

// The print figure of the region of the given size (at least 1), with the point
// when one is given, on white, kFigureSide · factor pixels square, its
// resolution recorded as 96 · factor dots per inch.
QImage FigurePicture(std::int32_t size, std::optional<FigurePoint> point, int factor);

// The print figure in vectors, in a page kFigureSide · factor screen pixels
// square at 96 · factor dots per inch: the same size as FigurePicture prints at.
QByteArray FigureDocument(DocumentFormat format, std::int32_t size,
                          std::optional<FigurePoint> point, int factor);

// The picture in a page of its own size, at 96 · factor dots per inch: the
// picture as an image, its pixels kept.
QByteArray PictureDocument(DocumentFormat format, const QImage& picture, int factor);
