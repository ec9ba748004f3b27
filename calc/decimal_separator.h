#pragma once
// The decimal separator numbers are written and read with: one character of
// the user's text, carried as its UTF-8 bytes (one to four), so that "٫"
// (Arabic, Persian) is written and read as the user sees it.

#include <cstddef>
#include <optional>
#include <string_view>

namespace calc {

class DecimalSeparator {
public:
  // An ASCII character, such as '.' or ','.
  constexpr DecimalSeparator(char ascii = '.') : bytes_{ascii, 0, 0, 0}, size_(1) {}

  // The one character the UTF-8 text holds; nothing when it holds more than
  // one, none, or bytes that are not UTF-8.
  static std::optional<DecimalSeparator> FromUtf8(std::string_view character);

  // The one character the UTF-8 text holds when numbers can be written and
  // read with it unchanged: nothing for what FromUtf8 refuses, and for a
  // character that is part of a number's text or hides it – a digit of any
  // script, "+", "-", "e", "E", a blank or other white space, a control
  // character, an invisible format mark (such as U+200E) or a combining
  // mark. The command line's --separator and the window's regional settings
  // both go by this rule; where it refuses, the window writes a full stop.
  static std::optional<DecimalSeparator> Accepted(std::string_view character);

  constexpr std::string_view Utf8() const { return {bytes_, size_}; }

  friend constexpr bool operator==(const DecimalSeparator &a, const DecimalSeparator &b) {
    return a.Utf8() == b.Utf8();
  }

private:
  char bytes_[4];
  unsigned char size_;
};

} // namespace calc
