#pragma once

// Writing a picture as a PNG file, all or nothing. The data goes to a temporary
// file beside the target, which takes the target's name only once everything is
// written, so a failed save leaves neither a partial file nor a damaged older
// one.

#include <QImage>
#include <QString>
#include <optional>

// Writes the picture to the path as PNG. Gives nothing when the file is written,
// otherwise the reason, a Russian sentence for the user.
std::optional<QString> WritePng(const QImage& picture, const QString& path);
