#pragma once

// A file written all or nothing. The data goes to a temporary file in the
// target's folder that takes the target's name only once everything is written,
// so a failed save leaves neither a partial file nor a damaged older one, and a
// replaced file keeps the owner, group and mode it had, as far as this process
// may set them. The temporary file has no name at all where the file system
// allows it; elsewhere it has a short name of its own («.tochka-XXXXXXXX», so a
// target whose name is just within the file system's limit still has a
// companion that fits), which a hang-up, an interrupt, a quit or a termination
// signal arriving in the meantime removes before the program ends.

#include <QByteArrayView>
#include <QString>

#include "plot/byte_sink.h"

// The length in bytes of the temporary file's name.
inline constexpr int kTemporaryNameLength = 16;

// Writes `data` to `target`, an absolute path to a regular file or to none.
// Gives 0 once the file is whole on the disk, otherwise the errno value of the
// step that failed, with the target as it was and no temporary file left.
int WriteWholeFile(const QString& target, QByteArrayView data);

// Writes to `target` the bytes that `source` makes, as they come, into the
// temporary file, which takes the target's name once the source has made them
// all. Gives 0 once the file is whole on the disk, otherwise the errno value
// of the step that failed (the source's own when it fails), with the target as
// it was and no temporary file left.
int WriteWholeFile(const QString& target, const ByteSource& source);
