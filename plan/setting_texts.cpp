/*
 * Turns list positions into texts and typed texts back into positions, over whichever list the
 * caller passes.
 */
#include "plan/setting_texts.h"

#include <algorithm>

namespace plan {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Giving both ends makes texts of different length unequal, so a mere beginning of an entry does
  // not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace

std::string_view ListText(std::span<const std::string_view> texts, int ordinal) {
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= texts.size())
    return kNoSelectionText;
  return texts[static_cast<std::size_t>(ordinal)];
}

std::optional<int> FindListText(std::span<const std::string_view> texts, std::string_view text) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (EqualIgnoringCase(texts[i], text))
      return static_cast<int>(i);
  return std::nullopt;
}

std::string ChoiceText(std::span<const std::string_view> texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0)
      out += i + 1 == texts.size() ? " or " : ", ";
    out += texts[i];
  }
  return out;
}

} // namespace plan
