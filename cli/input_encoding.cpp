#include "cli/input_encoding.h"

#include <QString>
#include <algorithm>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// An unfinished character at the input's end, U+FFFD, in UTF-8.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Whether `start` may still grow into `mark`.
bool MayBecome(std::string_view start, std::string_view mark) {
  return start.size() < mark.size() && mark.substr(0, start.size()) == start;
}

}  // namespace

std::size_t InputDecoder::DecideEncoding(std::string_view block) {
  std::size_t taken = 0;
  while (encoding_ == Encoding::kUndecided && taken < block.size()) {
    start_ += block[taken++];
    if (start_ == kUtf8Mark) {
      start_.clear();
      encoding_ = Encoding::kAsGiven;
    } else if (start_ == kUtf16LittleEndianMark || start_ == kUtf16BigEndianMark) {
      // A mark later on is a character of the text, as it was written.
      from_utf16_ = QStringDecoder(
          start_ == kUtf16LittleEndianMark ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
          QStringConverter::Flag::ConvertInitialBom);
      start_.clear();
      encoding_ = Encoding::kUtf16;
    } else if (!MayBecome(start_, kUtf8Mark) && !MayBecome(start_, kUtf16LittleEndianMark) &&
               !MayBecome(start_, kUtf16BigEndianMark)) {
      // No mark: the bytes taken are the input's first, kept as they are.
      encoding_ = Encoding::kAsGiven;
    }
  }
  return taken;
}

std::string_view InputDecoder::Decode(std::string_view block) {
  if (encoding_ == Encoding::kAsGiven && start_.empty())
    return block;
  decoded_.clear();
  if (encoding_ == Encoding::kUndecided) {
    block.remove_prefix(DecideEncoding(block));
    if (encoding_ == Encoding::kUndecided)
      return {};
  }
  if (encoding_ == Encoding::kAsGiven) {
    // Once only: the start that was no mark, then the rest of this block.
    decoded_.swap(start_);
    decoded_.append(block);
    return decoded_;
  }
  DecodeUtf16(QByteArrayView(block.data(), static_cast<qsizetype>(block.size())));
  return decoded_;
}

std::string_view InputDecoder::Finish() {
  decoded_.clear();
  if (encoding_ == Encoding::kUndecided) {
    decoded_.swap(start_);
    encoding_ = Encoding::kAsGiven;
    return decoded_;
  }
  if (encoding_ == Encoding::kUtf16) {
    // The encoder gives a surrogate it still holds, as U+FFFD, only when the
    // next character comes: a line feed, which is then taken off again.
    const QByteArray rest = to_utf8_.encode(QStringView(u"\n"));
    decoded_.assign(rest.constData(), static_cast<std::size_t>(rest.size()) - 1);
    if (decoded_.empty() && odd_byte_pending_)
      decoded_ = kReplacementCharacter;
    odd_byte_pending_ = false;
  }
  return decoded_;
}

void InputDecoder::DecodeUtf16(QByteArrayView block) {
  odd_byte_pending_ = odd_byte_pending_ != (block.size() % 2 == 1);
  const QByteArray utf8 = to_utf8_.encode(from_utf16_.decode(block));
  decoded_.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::string_view LineDecoder::ToUtf8(std::string_view line) {
  if (std::all_of(line.begin(), line.end(),
                  [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
    return line;
  const QByteArrayView bytes(line.data(), static_cast<qsizetype>(line.size()));
  if (!windows_1251_) {
    // Only whether the bytes are UTF-8 is asked; the characters are not kept.
    const QString characters = from_utf8_.decode(bytes);
    const bool utf8 = !from_utf8_.hasError();
    from_utf8_.resetState();
    if (utf8)
      return line;
    from_windows_1251_.emplace("windows-1251", QStringConverter::Flag::Stateless);
    windows_1251_ = from_windows_1251_->isValid();
    if (!windows_1251_)
      return line;
  }
  const QByteArray utf8 = QString(from_windows_1251_->decode(bytes)).toUtf8();
  decoded_.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  return decoded_;
}
