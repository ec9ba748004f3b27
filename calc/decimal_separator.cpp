/*
 * Decides whether a text is exactly one valid UTF-8 character and, for the stricter entry point,
 * whether that character could be confused with part of a number. Accepted builds on FromUtf8 and
 * then looks the code point up in a sorted range table.
 */
#include "calc/decimal_separator.h"

#include <algorithm>
#include <iterator>

namespace calc {
namespace {

struct TCodePointRange {
  char32_t First, Last;
};

// Sorted, not overlapping.
constexpr TCodePointRange kRefused[] = {
#include "calc/refused_separators.inc"
};

bool IsRefused(char32_t c) {
  if (c == '+' || c == '-' || c == 'e' || c == 'E')
    return true;
  // This finds the first range that starts after c, so only the range before it can hold c. Below
  // the first range there is none before, hence the test against begin.
  const auto *after =
      std::upper_bound(std::begin(kRefused), std::end(kRefused), c,
                       [](char32_t v, const TCodePointRange &r) { return v < r.First; });
  return after != std::begin(kRefused) && c <= std::prev(after)->Last;
}

// The code point of one character of valid UTF-8.
char32_t CodePointOf(std::string_view utf8) {
  // The shift drops the length marker bits of a longer form: the mask is 0x1F for two bytes, 0x0F
  // for three and 0x07 for four.
  const auto lead = static_cast<unsigned char>(utf8[0]);
  char32_t c = utf8.size() == 1 ? lead : lead & (0xFFu >> (utf8.size() + 1));
  for (std::size_t i = 1; i < utf8.size(); ++i)
    c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
  return c;
}

} // namespace

std::optional<DecimalSeparator> DecimalSeparator::Accepted(std::string_view character) {
  const std::optional<DecimalSeparator> separator = FromUtf8(character);
  // The order matters: CodePointOf reads the first byte and takes the length as given, so the text
  // must have passed FromUtf8.
  if (!separator || IsRefused(CodePointOf(character)))
    return std::nullopt;
  return separator;
}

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
  // Refuses a cut-off character as well as a second one, and keeps the loop below inside the text.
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
