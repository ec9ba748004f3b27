// The text shown for an error (the window's message box and the command
// line's error output): the full stop is appended when the last UTF-16 code
// unit is above 46.

#include <gtest/gtest.h>

#include "calc/error_text.h"
#include "calc/errors.h"

namespace {

TEST(ErrorText, FullStopByTheLastCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"value", "value."},
      {"ends.", "ends."},  // 46 itself
      {"ends/", "ends/."}, // 47
      {"ends!", "ends!"},  // 33
      {"ends-", "ends-"},  // 45
      {"ends ", "ends "},  // 32
      {"'12a' is not a valid integer value", "'12a' is not a valid integer value."},
      {"caf\xC3\xA9", "caf\xC3\xA9."},                     // U+00E9
      {"sep \xD9\xAB", "sep \xD9\xAB."},                   // U+066B
      {"face \xF0\x9F\x98\x80", "face \xF0\x9F\x98\x80."}, // a surrogate pair's low half
      {"cut \xC3", "cut \xC3."},                           // shown as U+FFFD
  };
  for (const auto &[message, shown] : cases)
    EXPECT_EQ(calc::WithFullStop(message), shown) << message;
}

TEST(ErrorText, WhatEachErrorShows) {
  EXPECT_EQ(calc::DisplayedErrorText(std::make_exception_ptr(calc::EZeroDivide())),
            "Floating point division by zero.");
  EXPECT_EQ(calc::DisplayedErrorText(std::make_exception_ptr(calc::EConvertError("'x' bad"))),
            "'x' bad.");
  EXPECT_EQ(calc::DisplayedErrorText(std::make_exception_ptr(calc::EAbort())), std::nullopt);
  EXPECT_EQ(calc::DisplayedErrorText(std::make_exception_ptr(std::runtime_error("x"))), "");
}

} // namespace
