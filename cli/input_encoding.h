#pragma once

// Questions as spreadsheets and editors save them, turned into UTF-8 as they
// stream in: a UTF-8 byte-order mark at the very start is not part of the first
// text, and UTF-16 that starts with a byte-order mark, in either byte order, is
// read as text. Any other input passes through byte for byte.

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class InputDecoder {
 public:
  // The UTF-8 bytes that the next block of input makes, valid until the next
  // call. A block may end anywhere, inside a byte-order mark, a character or a
  // surrogate pair included: what it leaves unfinished comes with the next one.
  std::string_view Decode(std::string_view block);

  // What the input's end leaves: a start too short to tell its encoding, as it
  // stands, or an unfinished UTF-16 character as U+FFFD.
  std::string_view Finish();

 private:
  enum class Encoding { kUndecided, kAsGiven, kUtf16 };

  // Takes bytes of the start until the encoding is known; gives how many.
  std::size_t DecideEncoding(std::string_view block);
  // Makes `decoded_` the UTF-8 of the UTF-16 in `block`.
  void DecodeUtf16(QByteArrayView block);

  Encoding encoding_ = Encoding::kUndecided;
  // The first bytes, while they may still be a byte-order mark.
  std::string start_;
  // The decoded bytes of the current block, when they are not the block itself.
  std::string decoded_;
  // UTF-16 is read into characters by Qt's decoder and written in UTF-8 by its
  // encoder; each keeps what a block leaves unfinished for the next, the
  // encoder the half of a surrogate pair.
  QStringDecoder from_utf16_;
  QStringEncoder to_utf8_{QStringConverter::Utf8};
  // Whether the UTF-16 so far holds an odd number of bytes.
  bool odd_byte_pending_ = false;
};

// The lines of a file saved as a spreadsheet on a Russian Windows saves its CSV,
// in Windows-1251: a line whose bytes are not UTF-8 is read as Windows-1251, and
// so is every line after it, since a file is in one encoding. Lines of ASCII
// alone, numbers among them, are the same in both.
class LineDecoder {
 public:
  // The line in UTF-8, valid until the next call.
  std::string_view ToUtf8(std::string_view line);

 private:
  bool windows_1251_ = false;
  QStringDecoder from_utf8_{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
  // Made when first needed: finding it by name loads the converters' data.
  std::optional<QStringDecoder> from_windows_1251_;
  std::string decoded_;
};
