/*
 * Passes input on block by block, unchanged or converted from UTF-16 to UTF-8, as its first bytes
 * decide. Those bytes are held until they complete a byte-order mark, which is dropped, or can no
 * longer become one. State kept between calls lets a mark, a unit or a surrogate pair be split
 * across blocks. Decode takes the blocks in order, then Finish gives what is still held; a
 * returned view points into the caller's block or into decoded_, which the next call may
 * overwrite.
 */
#include "cli/input_encoding.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(std::uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether `start` may still grow into `mark`.
bool MayBecome(std::string_view start, std::string_view mark) {
  return start.size() < mark.size() && mark.substr(0, start.size()) == start;
}

}  // namespace

// Gives how many bytes of the block it took, so that Decode can skip them. FF alone stays
// undecided; FF 41 settles on kAsGiven with both bytes still in start_.
std::size_t InputDecoder::DecideEncoding(std::string_view block) {
  std::size_t taken = 0;
  while (encoding_ == Encoding::kUndecided && taken < block.size()) {
    start_ += block[taken++];
    if (start_ == kUtf8Mark) {
      start_.clear();
      encoding_ = Encoding::kAsGiven;
    } else if (start_ == kUtf16LittleEndianMark) {
      start_.clear();
      encoding_ = Encoding::kUtf16LittleEndian;
    } else if (start_ == kUtf16BigEndianMark) {
      start_.clear();
      encoding_ = Encoding::kUtf16BigEndian;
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
  // Must be empty before the swap below, which then leaves start_ empty, so that later blocks
  // return directly above.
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
  DecodeUtf16(block);
  return decoded_;
}

std::string_view InputDecoder::Finish() {
  decoded_.clear();
  if (encoding_ == Encoding::kUndecided) {
    // Input that ends inside a possible mark, such as EF BB, comes out as it was.
    decoded_.swap(start_);
    encoding_ = Encoding::kAsGiven;
    return decoded_;
  }
  // An odd last byte and an unpaired high surrogate together still give one U+FFFD.
  if (pending_byte_ >= 0 || pending_high_ != 0)
    AppendCodePoint(kReplacementCharacter);
  pending_byte_ = -1;
  pending_high_ = 0;
  return decoded_;
}

void InputDecoder::DecodeUtf16(std::string_view block) {
  const bool little_endian = encoding_ == Encoding::kUtf16LittleEndian;
  for (const char byte : block) {
    const auto value = static_cast<unsigned char>(byte);
    if (pending_byte_ < 0) {
      pending_byte_ = value;
      continue;
    }
    const auto first = static_cast<unsigned>(pending_byte_);
    pending_byte_ = -1;
    // Little-endian 3D D8 makes 0xD83D.
    AppendUnit(
        static_cast<std::uint16_t>(little_endian ? (value << 8) | first : (first << 8) | value));
  }
}

void InputDecoder::AppendUnit(std::uint16_t unit) {
  if (pending_high_ != 0) {
    const std::uint32_t high = pending_high_;
    pending_high_ = 0;
    if (IsLowSurrogate(unit)) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      AppendCodePoint(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00u));
      return;
    }
    // The high surrogate had no partner; the current unit is still handled below and may itself
    // begin a pair.
    AppendCodePoint(kReplacementCharacter);
  }
  if (IsHighSurrogate(unit)) {
    pending_high_ = unit;
  } else if (IsLowSurrogate(unit)) {
    AppendCodePoint(kReplacementCharacter);
  } else {
    AppendCodePoint(unit);
  }
}

// AppendUnit lets no surrogate through, and a pair reaches at most U+10FFFF, so four bytes
// suffice. U+0416 becomes D0 96.
void InputDecoder::AppendCodePoint(std::uint32_t code_point) {
  if (code_point < 0x80) {
    decoded_ += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    decoded_ += static_cast<char>(0xC0 | (code_point >> 6));
    decoded_ += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    decoded_ += static_cast<char>(0xE0 | (code_point >> 12));
    decoded_ += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    decoded_ += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    decoded_ += static_cast<char>(0xF0 | (code_point >> 18));
    decoded_ += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    decoded_ += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    decoded_ += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}
