#pragma once
// The user's decimal separator without Qt: the locale's radix character
// (LC_NUMERIC, from the environment; on Windows the regional settings'
// decimal symbol), by the window's rule (calc::DecimalSeparator::Accepted),
// else a full stop.

#include "calc/decimal_separator.h"

namespace cli {

// Reads the locale the environment names and leaves the program in the "C"
// locale, so that nothing else the program does depends on it.
calc::DecimalSeparator UserDecimalSeparator();

} // namespace cli
