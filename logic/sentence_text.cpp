#include "logic/sentence_text.h"

std::string SignedNumberText(std::int64_t value) {
  if (value >= 0)
    return std::to_string(value);
  // The magnitude of the lowest value is taken in unsigned arithmetic, where it fits.
  const std::uint64_t magnitude = 0u - static_cast<std::uint64_t>(value);
  return std::string(kMinusSign) + std::to_string(magnitude);
}

std::string SignedNumberText(std::uint64_t value) {
  return std::to_string(value);
}

std::string QuarterText(std::uint64_t value) {
  std::string text = std::to_string(value / 4);
  switch (value % 4) {
    case 1:
      return text + ",25";
    case 2:
      return text + ",5";
    case 3:
      return text + ",75";
    default:
      return text;
  }
}

std::string CapitalizedFirstLetter(std::string_view text) {
  std::string out(text);
  if (out.empty())
    return out;
  const auto first = static_cast<unsigned char>(out[0]);
  if (first >= 'a' && first <= 'z') {
    out[0] = static_cast<char>(first - 'a' + 'A');
    return out;
  }
  if (out.size() < 2)
    return out;
  // UTF-8 of the Russian lower-case letters: а…п are D0 B0…D0 BF, р…я are D1 80…D1 8F;
  // their capitals А…Я are D0 90…D0 AF. (ё, D1 91, becomes Ё, D0 81.)
  const auto second = static_cast<unsigned char>(out[1]);
  if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) {
    out[1] = static_cast<char>(second - 0x20);
  } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) {
    out[0] = static_cast<char>(0xD0);
    out[1] = static_cast<char>(second + 0x20);
  } else if (first == 0xD1 && second == 0x91) {
    out[0] = static_cast<char>(0xD0);
    out[1] = static_cast<char>(0x81);
  }
  return out;
}
