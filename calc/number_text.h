#pragma once
// Decimal rounding, number-to-text and text-to-number rules of the
// calculator. They decide every digit the user sees.

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/extended.h"

namespace calc {

// value rounded to a multiple of 10^power: the quotient by the stored double
// factor is formed in extended precision and rounded half to even.
// Throws EInvalidOp when that quotient leaves the signed 64-bit range.
double RoundToDigits(double value, int power);

// General format with 15 significant digits: fixed notation for magnitudes
// from 0.0001 up to below 10^15, scientific notation otherwise.
std::string FormatGeneral(double value, DecimalSeparator decimalSeparator = {});

std::string FormatInteger(std::int32_t value);

// Decimal within the 32-bit range, or a "$"/"x"/"0x" hexadecimal pattern of up
// to eight significant digits. Throws EConvertError.
std::int32_t ParseInteger(std::string_view text);

// Decimal number with optional fraction and exponent, built in extended
// precision. Throws EConvertError. The caller stores it with StoreDouble.
Extended ParseFloat(std::string_view text, DecimalSeparator decimalSeparator = {});

// Stores an extended value as a double; throws EOverflow when it does not fit.
double StoreDouble(Extended value);

// Truncation toward zero into 64 bits, of which the low 32 are used as a
// signed integer. Never fails: a value outside the 64-bit range (or NaN)
// gives -2^63, whose low 32 bits are 0.
std::int32_t TruncToInt32(Extended value);

} // namespace calc
