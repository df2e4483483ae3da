#pragma once

// A picture as PNG or another format that keeps it whole: as data, and written
// as a file all or nothing (plot/whole_file.h). A symbolic link is written
// through, as editors do: its target gets the picture, in the format its own
// name asks for, and the link stays a link.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

#include "plot/byte_sink.h"

// The file a save to the path writes: the path itself, or where the symbolic
// links it names lead.
QString SaveTarget(const QString& path);

// Why nothing can be saved at the path, before anything is asked or written,
// in a Russian sentence for the user: the name is empty; the path, or where it
// leads, is a folder, a FIFO, a device, a socket, or a symbolic link that
// leads round in a circle; a folder on the way is missing or is a file; the
// name, or the whole path, is longer than the file system takes; the target's
// suffix names no format of PictureSuffixes(); the target is read-only (for
// every user, whatever this process may do); the target has other names (hard
// links), which a replacement would part from it. Nothing when a file may be
// written there.
std::optional<QString> UnusableSaveTarget(const QString& path);

// Why nothing can be saved at the path, for a file of any format: the reasons
// of UnusableSaveTarget but the suffix's.
std::optional<QString> UnusableDocumentTarget(const QString& path);

// Writes `data`, the bytes of a document such as a PDF, to the path's target,
// all or nothing, as WritePicture writes a picture. Gives nothing when the file
// is written, otherwise the reason, a Russian sentence for the user.
std::optional<QString> WriteDocument(const QByteArray& data, const QString& path);

// Writes the bytes `source` makes to the path's target as they come, all or
// nothing, as WriteDocument writes a document's bytes.
std::optional<QString> WriteDocument(const ByteSource& source, const QString& path);

// The suffixes of the formats a picture is saved in, with their dots: those of
// Qt's writers that keep every pixel of any picture at its size and colours,
// PNG first.
QStringList PictureSuffixes();

// The format a picture saved under the name is written in, by its suffix, in
// any case: "png", "bmp", ... of PictureSuffixes(), PNG for a name without a
// suffix, and nothing for any other suffix.
std::optional<QByteArray> PictureFormatOfName(const QString& path);

// Writes the picture to the path's target in the format of the target's name.
// Gives nothing when the file is written, otherwise the reason, a Russian
// sentence for the user.
std::optional<QString> WritePicture(const QImage& picture, const QString& path);

// The picture encoded in `format`, as WritePicture writes it; empty when it
// cannot be encoded.
QByteArray PictureData(const QImage& picture, const QByteArray& format);

// The picture encoded as PNG, for the clipboard and for standard output.
QByteArray PngData(const QImage& picture);
