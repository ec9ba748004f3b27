#pragma once
// Decimal rounding, number-to-text and text-to-number rules of the
// calculator. They decide every digit the user sees.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "The calculation needs long double with a 64-bit significand "
              "(x87 extended precision, as g++ gives on x86-64).");

namespace calc {

// value rounded to a multiple of 10^power: the quotient by the stored double
// factor is formed in extended precision and rounded half to even.
// Throws EInvalidOp when that quotient leaves the signed 64-bit range.
double RoundToDigits(double value, int power);

// General format with 15 significant digits: fixed notation for magnitudes
// from 0.0001 up to below 10^15, scientific notation otherwise.
std::string FormatGeneral(double value, char decimalSeparator = '.');

std::string FormatInteger(std::int32_t value);

// Decimal within the 32-bit range, or a "$"/"x"/"0x" hexadecimal pattern of up
// to eight significant digits. Throws EConvertError.
std::int32_t ParseInteger(std::string_view text);

// Decimal number with optional fraction and exponent, built in extended
// precision. Throws EConvertError. The caller stores it with StoreDouble.
long double ParseFloat(std::string_view text, char decimalSeparator = '.');

// Stores an extended value as a double; throws EOverflow when it does not fit.
double StoreDouble(long double value);

// Truncation toward zero into 64 bits, of which the low 32 are used as a
// signed integer. Never fails: a value outside the 64-bit range (or NaN)
// gives -2^63, whose low 32 bits are 0.
std::int32_t TruncToInt32(long double value);

} // namespace calc
