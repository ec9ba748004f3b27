#include "tests/reference/reference_texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "calc/extended.h"
#include "tests/reference/reference_plan.h"

namespace reference {
namespace {

using Ext = calc::Extended;

Ext E(double v) { return Ext(v); }
Ext E(std::int64_t v) { return Ext(v); }
Ext E(std::uint32_t v) { return Ext(v); }

// A named value of the rules: the extended result stored as a double.
double Stored(Ext v) { return v.ToDouble(); }

std::int32_t Low32(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// Truncation toward zero into 64 bits (-2^63 when out of range), low 32 bits.
std::int32_t Truncated(double v) {
  std::int64_t n = std::numeric_limits<std::int64_t>::min();
  if (!E(v).TruncToInt64(n))
    n = std::numeric_limits<std::int64_t>::min();
  return Low32(n);
}

// A finite non-zero value's exact expansion rounded to 18 significant
// digits, halves to even: value ~ 0.d1d2...d18 x 10^exponent.
struct EighteenDigits {
  std::string digits;
  int exponent = 0;
};
EighteenDigits ExactEighteenDigits(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17e", std::fabs(value));
  EighteenDigits e;
  for (const char *p = text; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9')
      e.digits += *p;
  e.exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
  return e;
}

// The power of ten that scales a value of the given decimal exponent to 18
// digits before the point, and whether extended precision holds it exactly
// (5^27 still fits in 64 bits).
int ScaleTo18Digits(int exponent) { return 18 - exponent; }
bool IsExactPower(int scale) { return scale >= -27 && scale <= 27; }

// 10^n for n <= 27, exact.
Ext ExactPowerOfTen(int n) {
  std::uint64_t five = 1;
  for (int i = 0; i < n; ++i)
    five *= 5;
  return Ext(five) * Ext(std::uint64_t{1} << n);
}

} // namespace

std::optional<double> ReferenceRoundToDigits(double value, int power) {
  const double factor = power == -1 ? 0.1 : 0.01;
  std::int64_t n = 0;
  if (!(E(value) / E(factor)).RoundToInt64(n))
    return std::nullopt;
  return Stored(E(n) * E(factor));
}

bool ReferenceFormatIsExact(double value) {
  if (!std::isfinite(value) || value == 0)
    return true;
  return IsExactPower(ScaleTo18Digits(ExactEighteenDigits(value).exponent));
}

std::string ReferenceFormatGeneral(double value, std::string_view separator) {
  if (std::isnan(value))
    return "NAN";
  if (std::isinf(value))
    return value < 0 ? "-INF" : "INF";
  if (value == 0)
    return "0";
  EighteenDigits exact = ExactEighteenDigits(value);
  std::string &digits = exact.digits;
  int &exponent = exact.exponent; // value = 0.d1d2... x 10^exponent
  const int scale = ScaleTo18Digits(exponent);
  // Beyond 10^27 the rule leaves the rounding of the power open, and the
  // exact value's digits stand.
  if (IsExactPower(scale)) {
    // As the rule scales: the magnitude times (or over) the power of ten in
    // extended precision, then rounded to an integer, halves to even.
    const Ext magnitude = Ext(std::fabs(value));
    const Ext scaled =
        scale >= 0 ? magnitude * ExactPowerOfTen(scale) : magnitude / ExactPowerOfTen(-scale);
    std::int64_t n = 0;
    scaled.RoundToInt64(n);
    if (n == 1000000000000000000) { // rounded up into a 19th digit
      n = 100000000000000000;
      ++exponent;
    }
    digits = std::to_string(n);
  }
  // Cut to 15, up when the 16th digit is 5 or more.
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    int i = 14;
    while (i >= 0 && digits[i] == '9')
      digits[i--] = '0';
    if (i < 0) {
      digits = "1";
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  if (exponent >= -3 && exponent <= 15) {
    if (exponent > 0) {
      std::string whole = digits.substr(0, std::min<size_t>(digits.size(), exponent));
      whole.resize(static_cast<size_t>(exponent), '0');
      out += whole;
      if (digits.size() > static_cast<size_t>(exponent))
        (out += separator) += digits.substr(static_cast<size_t>(exponent));
    } else {
      ((out += "0") += separator) += std::string(static_cast<size_t>(-exponent), '0') + digits;
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1)
    (out += separator) += digits.substr(1);
  out += 'E';
  if (exponent - 1 < 0)
    out += '-';
  out += std::to_string(std::abs(exponent - 1));
  return out;
}

double ReferenceStoredDays(const FloatSyntax &syntax) {
  long double value = ReferenceFloatValue(syntax);
  // Where long double is wider than the extended format, round it to a
  // 64-bit significand first (its exponent range is the same).
  if (std::numeric_limits<long double>::digits > 64 && std::isfinite(value) && value != 0) {
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);
    value = std::ldexp(std::nearbyint(std::ldexp(fraction, 64)), exponent - 64);
  }
  return static_cast<double>(value);
}

ReferenceStorage ReferenceStorageTexts(const calc::TRecordSettings &s, std::uint32_t dataRate,
                                       std::string_view separator) {
  ReferenceStorage r;
  const double factor = ReferenceMarginFactor(s);
  if (s.Target == calc::ctRecordTime) {
    const auto disk = static_cast<std::uint32_t>(s.DiskSizeGB);
    if (dataRate == 0) {
      r.error = disk == 0 ? ReferenceError::InvalidOp : ReferenceError::ZeroDivide;
      return r;
    }
    const double seconds = Stored(E(disk) * E(std::uint32_t{1000000}) / E(dataRate));
    const double hours = Stored(E(seconds) * (E(std::uint32_t{1}) / E(std::uint32_t{3600})));
    const double days = Stored(E(hours) * (E(std::uint32_t{1}) / E(std::uint32_t{24})));
    const double margin = Stored(E(hours) * E(factor));
    const std::int32_t wholeDays = Truncated(days);
    const auto dayHours = static_cast<std::int32_t>(24u * static_cast<std::uint32_t>(wholeDays));
    const double remaining = Stored(E(hours) - E(std::int64_t{dayHours}));
    const std::optional<double> roundedHours = ReferenceRoundToDigits(remaining, -1);
    const std::optional<double> roundedMargin = ReferenceRoundToDigits(margin, -1);
    if (!roundedHours || !roundedMargin) {
      r.error = ReferenceError::InvalidOp;
      return r;
    }
    r.daysText = std::to_string(wholeDays);
    r.hoursText = ReferenceFormatGeneral(*roundedHours, separator);
    r.diskLabel = "GB(s)";
    r.hoursLabel = "Hr(s) [+/- " + ReferenceFormatGeneral(*roundedMargin, separator) + " Hr(s)]";
    return r;
  }
  const Ext exact = E(dataRate) * (E(s.Days) * E(24.0) + E(std::int64_t{s.Hours})) * E(3600.0) *
                    (E(std::uint32_t{1}) / E(std::uint32_t{1000000}));
  if (exact != exact) {
    r.error = ReferenceError::InvalidOp;
    return r;
  }
  const double size = Stored(exact);
  if (std::isinf(size) && !std::isinf(s.Days)) {
    r.error = ReferenceError::Overflow;
    return r;
  }
  const double margin = Stored(E(size) * E(factor));
  r.diskText = size > 30000000 ? "> 30000000" : std::to_string(Truncated(size));
  r.hoursLabel = "Hr(s)";
  const std::optional<double> roundedMargin = ReferenceRoundToDigits(margin, -1);
  if (!roundedMargin) {
    r.error = ReferenceError::InvalidOp;
    return r;
  }
  r.diskLabel = "GB(s) [+/- " + ReferenceFormatGeneral(*roundedMargin, separator) + " GB(s)]";
  return r;
}

} // namespace reference
