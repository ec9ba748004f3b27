#pragma once
// The two typed texts of the window, read as the Calculate command reads
// them: the disk size for the record time, the days for the disk size. The
// window and the command line both read them here.

#include <cstdint>
#include <string_view>

#include "calc/decimal_separator.h"

namespace calc {

// Gigabytes: ParseInteger. Throws EConvertError, also for a negative value
// (quoting the text).
std::int32_t ReadDiskSize(std::string_view text);

// Days: ParseFloat with the separator, stored as a double. Throws
// EConvertError (also for a negative value, quoting the text), or EOverflow
// when the value does not fit a double.
double ReadDays(std::string_view text, DecimalSeparator decimalSeparator);

} // namespace calc
