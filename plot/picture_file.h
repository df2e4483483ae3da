#pragma once

// A picture as PNG or another format Qt writes: as data, and written as a file
// all or nothing. The file's
// data goes to a temporary file beside the target, which takes the target's name
// only once everything is written, so a failed save leaves neither a partial file
// nor a damaged older one. A symbolic link is written through, as editors do: its
// target gets the picture and the link stays a link.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The file a save to the path writes: the path itself, or where the symbolic
// links it names lead.
QString SaveTarget(const QString& path);

// Why nothing can be saved at the path, before anything is asked or written: the
// name is empty, the target is a folder, a FIFO, a device or a socket, a symbolic
// link that leads round in a circle, a folder on the way is missing or is a file.
// Nothing when a file may be written there.
std::optional<QString> UnusableSaveTarget(const QString& path);

// The format a picture saved under the name is written in, by its suffix, in
// any case: one of Qt's writers ("png", "bmp", "jpeg", ...), PNG for a name
// without a suffix, and nothing for a suffix no writer of Qt's takes.
std::optional<QByteArray> PictureFormatOfName(const QString& path);

// Writes the picture to the path's target in `format`, JPEG at its best
// quality. Gives nothing when the file is written, otherwise the reason, a
// Russian sentence for the user.
std::optional<QString> WritePicture(const QImage& picture, const QString& path,
                                    const QByteArray& format);

// WritePicture as PNG.
std::optional<QString> WritePng(const QImage& picture, const QString& path);

// The picture encoded in `format`, as WritePicture writes it; empty when it
// cannot be encoded.
QByteArray PictureData(const QImage& picture, const QByteArray& format);

// The picture encoded as PNG, for the clipboard and for standard output.
QByteArray PngData(const QImage& picture);
