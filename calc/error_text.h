#pragma once
// The text the user is shown for a failure of the calculation: the message
// box of the window and the error output of the command line show the same.

#include <exception>
#include <optional>
#include <string>

namespace calc {

// Whether a message whose last UTF-16 code unit is this one gets a full
// stop appended: when that code is above the full stop's (46).
constexpr bool TakesFullStop(char16_t lastCodeUnit) { return lastCodeUnit > u'.'; }

// The UTF-8 message with a full stop appended by that rule when it is not
// empty. A last character outside ASCII always takes one (its last UTF-16
// code unit is above 46, and so is that of the replacement of bytes that are
// not UTF-8), so the last byte decides.
std::string WithFullStop(std::string message);

// The text shown for an error: the message of an Exception with the
// full-stop rule, an empty text for any other error, and nothing at all for
// EAbort, which is silent.
std::optional<std::string> DisplayedErrorText(std::exception_ptr error);

} // namespace calc
