#pragma once

// A picture as PNG: as data, and written as a file all or nothing. The file's
// data goes to a temporary file beside the target, which takes the target's name
// only once everything is written, so a failed save leaves neither a partial file
// nor a damaged older one.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Writes the picture to the path as PNG. Gives nothing when the file is written,
// otherwise the reason, a Russian sentence for the user.
std::optional<QString> WritePng(const QImage& picture, const QString& path);

// The picture encoded as PNG, for the clipboard and for standard output.
QByteArray PngData(const QImage& picture);
