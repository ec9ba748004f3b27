#pragma once
// Independent readings of the two number grammars of the typed fields, written
// apart from the calculation's own parsers so that the fuzz targets can
// compare the two, and the window tests' random run check the window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

// The disk size grammar: blanks, then a signed decimal within 32 bits or a
// "$", "x", "X", "0x", "0X" pattern of at most eight significant hex digits.
std::optional<std::int32_t> ReferenceParseInteger(std::string_view text);

// The days grammar, split into its parts; the value is left to strtold.
struct FloatSyntax {
  bool valid = false;
  bool negative = false;
  std::string digits;     // integer and fraction digits, in order
  int fractionDigits = 0; // how many of them follow the separator
  int exponent = 0;       // as read: digits stop once the value reaches 500
};
FloatSyntax ReferenceFloatSyntax(std::string_view text, std::string_view decimalSeparator);

// The exact decimal value of a valid text times 10^shift, rounded once by
// strtold (infinity when it is beyond the extended range).
long double ReferenceFloatValue(const FloatSyntax &syntax, int shift = 0);

// Whether the days rule reads a valid text as its exact decimal value rounded
// once: the digits, read as one integer, stay below 2^64, so that building
// that integer in extended precision rounds nothing, and the power of ten
// that scales it is at most 10^27, which extended precision holds exactly;
// the one multiplication or division then rounds once. Other texts go
// through roundings of the rule's own steps.
bool ReadInOneRounding(const FloatSyntax &syntax);

// The digits read as one integer, times 10^shift.
long double ReferenceMantissa(const FloatSyntax &syntax, int shift = 0);

} // namespace reference
