#include "plot/dateless_pdf_device.h"

#include <cerrno>
#include <utility>

namespace {

// The start of the entry; it ends at the first ')' after it, as the date holds
// none.
constexpr QByteArrayView kDateKey("/CreationDate (");

// The writer hands over a few bytes at a time; they go on in blocks of the
// size of a pipe's buffer, so that standard output and the file take few
// system calls.
constexpr qsizetype kBlockSize = 64 * 1024;

}  // namespace

DatelessPdfDevice::DatelessPdfDevice(ByteSink sink) : sink_(std::move(sink)) {
  open(QIODevice::WriteOnly);
}

int DatelessPdfDevice::Finish() {
  block_ += held_;
  held_.clear();
  HandBlock();
  return error_;
}

qint64 DatelessPdfDevice::readData(char*, qint64) {
  return -1;
}

qint64 DatelessPdfDevice::writeData(const char* data, qint64 size) {
  if (error_ != 0)
    return -1;
  qint64 next = 0;
  while (next < size && stage_ != Stage::kPassing) {
    const char byte = data[next++];
    if (stage_ == Stage::kBlanking) {
      block_ += ' ';
      if (byte == ')')
        stage_ = Stage::kPassing;
      continue;
    }
    // Seeking: a held byte that can no longer begin the key goes on as it is.
    held_ += byte;
    while (!kDateKey.startsWith(held_)) {
      block_ += held_.front();
      held_.remove(0, 1);
    }
    if (held_.size() == kDateKey.size()) {
      block_ += QByteArray(held_.size(), ' ');
      held_.clear();
      stage_ = Stage::kBlanking;
    }
  }
  block_.append(data + next, size - next);
  if (block_.size() >= kBlockSize)
    HandBlock();
  return error_ == 0 ? size : -1;
}

void DatelessPdfDevice::HandBlock() {
  if (error_ == 0 && !block_.isEmpty() && !sink_(block_))
    error_ = errno != 0 ? errno : EIO;
  // Keeps the block's memory for the next one.
  block_.resize(0);
}
