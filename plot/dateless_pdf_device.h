#pragma once

// The output device of Qt's PDF writer that hands the file on as it is
// written, with the one date Qt writes blanked on the way: its information
// dictionary's «/CreationDate (…)» entry becomes as many spaces, which a PDF
// reader skips, so that every offset of the file stays as it was and the same
// drawing gives the same bytes. The writer hands the entry over in pieces, so
// bytes that may begin it are held back until they are known to be or not to
// be the entry, and the bytes go on in blocks.

#include <QByteArray>
#include <QIODevice>

#include "plot/byte_sink.h"

class DatelessPdfDevice final : public QIODevice {
 public:
  // Opens the device for writing, every byte going on to `sink`.
  explicit DatelessPdfDevice(ByteSink sink);

  bool isSequential() const override { return true; }

  // Hands on the bytes still held back, once the writer has finished. Gives 0
  // when every byte was taken, otherwise the errno value of the first write
  // that failed; after a failure nothing more is handed on.
  int Finish();

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  // Where the stream stands: before the date's entry, within it, past it.
  enum class Stage { kSeeking, kBlanking, kPassing };

  // Hands on the block, unless a write failed before.
  void HandBlock();

  ByteSink sink_;
  Stage stage_ = Stage::kSeeking;
  // The last bytes seen, while they begin the entry's key.
  QByteArray held_;
  // The bytes to hand on next.
  QByteArray block_;
  int error_ = 0;
};
