#pragma once
// A second, plain reading of the rules for the texts "Calculate" writes: the
// decimal rounding, the general number format, the days value stored from
// its text, and the record time and disk size with their margins. Written
// apart from the calculation; it computes in the 80-bit extended format
// through calc::Extended, the arithmetic the "extended" fuzz target checks
// bit for bit against the x87 unit, and takes decimal digits from the C
// library's exact conversions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/settings.h"
#include "tests/reference/reference_numbers.h"

namespace reference {

// value rounded to a multiple of the double nearest 10^power (power -1 or
// -2), the quotient formed in extended precision and rounded halves to even;
// nothing when the rounded quotient leaves the signed 64-bit range.
std::optional<double> ReferenceRoundToDigits(double value, int power);

// The general format with 15 significant digits; separator is the decimal
// separator's UTF-8 text. The 18 digits it cuts come from the value scaled in
// extended precision, as the rule scales it, where the power of ten is exact
// (up to 10^27 either way); beyond, from the exact value.
std::string ReferenceFormatGeneral(double value, std::string_view separator);

// Whether ReferenceFormatGeneral scales the value as the rule does (its power
// of ten is exact), so that the text is the rule's to the last digit.
bool ReferenceFormatIsExact(double value);

// The days value a valid days text gives: its exact decimal value rounded to
// the extended format, then stored as a double (infinite beyond the double
// range).
double ReferenceStoredDays(const FloatSyntax &syntax);

// What one calculation gives: its texts, or the error that stops it.
enum class ReferenceError { None, ZeroDivide, InvalidOp, Overflow };
struct ReferenceStorage {
  ReferenceError error = ReferenceError::None;
  std::string daysText, hoursText, diskText, diskLabel, hoursLabel;
};

// The record time or disk size of settings whose disk size or days are
// already read, for the given data rate (kB/s).
ReferenceStorage ReferenceStorageTexts(const calc::TRecordSettings &s, std::uint32_t dataRate,
                                       std::string_view separator);

} // namespace reference
