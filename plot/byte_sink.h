#pragma once

// A document's bytes handed on as they are made, to a file being written or to
// standard output, so that no document needs to be held whole in memory.

#include <QByteArrayView>
#include <cerrno>
#include <functional>

// Takes the next bytes of a document. Gives false when they could not be
// written, with errno saying why.
using ByteSink = std::function<bool(QByteArrayView bytes)>;

// Makes a document, handing all its bytes to the sink in order. Gives 0 once
// they are all taken, otherwise the errno value of the write that failed.
using ByteSource = std::function<int(const ByteSink& sink)>;

// The source of bytes made already: it hands `data`, which must outlive it, to
// the sink at once.
inline ByteSource MadeBytes(QByteArrayView data) {
  return [data](const ByteSink& sink) { return sink(data) ? 0 : errno; };
}
