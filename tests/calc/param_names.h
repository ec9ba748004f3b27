#pragma once
// Names and printouts of the rows of parameterised test tables. GoogleTest
// (and ctest, which lists what GoogleTest lists) would otherwise show a row
// as its index and a dump of its bytes; a row named by its input says which
// case failed, and its printout shows the input and the expected result.

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace calc_test {

// The shortest text that reads back as the same double, fixed or with an
// exponent, whichever is shorter ("30", "0.1", "1e-300").
inline std::string ShortestText(double v) {
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  std::string shortest(text, end);
  // "1e+20" and "1e-05" as "1e20" and "1e-5".
  const std::size_t e = shortest.find('e');
  if (e != std::string::npos) {
    std::size_t digits = e + 1;
    if (shortest[digits] == '+')
      shortest.erase(digits, 1);
    else if (shortest[digits] == '-')
      ++digits;
    while (digits + 1 < shortest.size() && shortest[digits] == '0')
      shortest.erase(digits, 1);
  }
  return shortest;
}

// A text as a test name, which takes letters, digits and underscores only:
// "-" becomes "minus", "+" "plus", every other character "_".
inline std::string NameOf(std::string_view text) {
  std::string name;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
      name += c;
    else if (c == '-')
      name += "minus";
    else if (c == '+')
      name += "plus";
    else
      name += '_';
  }
  return name;
}

inline std::string NameOf(double v) { return NameOf(ShortestText(v)); }

} // namespace calc_test
