#include "calc/decimal_separator.h"

#include <algorithm>

namespace calc {

std::optional<DecimalSeparator> DecimalSeparator::FromUtf8(std::string_view character) {
  if (character.empty())
    return std::nullopt;
  const auto lead = static_cast<unsigned char>(character[0]);
  // The length the lead byte announces, and the smallest code point that
  // needs it (a longer form than needed is not UTF-8).
  std::size_t length = 0;
  char32_t codePoint = 0, smallest = 0;
  if (lead < 0x80) {
    length = 1, codePoint = lead;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2, codePoint = lead & 0x1Fu, smallest = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, codePoint = lead & 0x0Fu, smallest = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, codePoint = lead & 0x07u, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (character.size() != length)
    return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(character[i]);
    if ((next & 0xC0u) != 0x80u)
      return std::nullopt;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000))
    return std::nullopt;
  DecimalSeparator separator;
  std::copy(character.begin(), character.end(), separator.bytes_);
  separator.size_ = static_cast<unsigned char>(length);
  return separator;
}

} // namespace calc
