/*
 * Converts numbers to text and back, and rounds to a power of ten with explicit error checks,
 * computing in extended precision. Writing a double goes through a scaled integer of 18 digits
 * that is cut to 15, and the decimal exponent then selects fixed or exponent notation. Reading
 * gathers all digits into one mantissa and scales it once at the end. Unreadable text throws
 * EConvertError, while faults in rounding throw the floating-point errors.
 */
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/errors.h"

namespace calc {
namespace {

// 10^0 .. 10^27 are exact in extended precision.
constexpr int kExactPowers = 28;
// 5^27 still fits a 64-bit significand, so repeated multiplication loses nothing up to the last
// entry. The loop's final product, 10^28, is not stored.
constexpr auto kPowersOfTen = [] {
  std::array<Extended, kExactPowers> p{};
  Extended v = 1;
  for (int i = 0; i < kExactPowers; ++i, v = v * 10)
    p[i] = v;
  return p;
}();

// 10^n for n >= 0 by square and multiply in extended precision.
Extended PowerOfTen(unsigned n) {
  if (n < kExactPowers)
    return kPowersOfTen[n];
  Extended result = 1, base = 10;
  while (n != 0) {
    // The set bits of n pick the squares to multiply: 28 = 4 + 8 + 16 gives 10^4 * 10^8 * 10^16.
    if (n & 1u)
      result = result * base;
    base = base * base;
    n >>= 1;
  }
  return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c))
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

[[noreturn]] void FailInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void FailFloat(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The 15 significant digits of a finite non-zero magnitude and its decimal
// exponent E (value = 0.d1d2... * 10^E), trailing zeros dropped.
struct Digits {
  // Not terminated by a null; count tells how many digits are valid.
  char digits[16];
  int count = 0;
  int exponent = 0;
};

Digits SignificantDigits(double magnitude) {
  constexpr std::uint64_t kLow = 100000000000000000ULL;      // 10^17
  constexpr std::uint64_t kHigh = 1000000000000000000ULL;    // 10^18
  // The binary exponent times log10(2) may come out one too low. For 1023 it gives 9 * 0.30103,
  // cut to 2, plus 1 = 3; the scaled value 1.023 * 10^18 is then too large and the loop moves on
  // to 4.
  int exponent = std::ilogb(magnitude) * 30103 / 100000 + 1; // estimate of E
  std::uint64_t n = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Scaled to an integer of 18 digits in extended precision, rounded to
    // nearest, halves to even.
    const int scale = 18 - exponent;
    const Extended scaled = scale >= 0 ? Extended(magnitude) * PowerOfTen(scale)
                                       : Extended(magnitude) / PowerOfTen(-scale);
    std::int64_t rounded = 0;
    if (!scaled.RoundToInt64(rounded) || static_cast<std::uint64_t>(rounded) > kHigh) {
      ++exponent; // beyond 18 digits, also beyond the 64-bit range
    } else if (static_cast<std::uint64_t>(rounded) < kLow) {
      --exponent;
    } else {
      n = static_cast<std::uint64_t>(rounded);
      break;
    }
  }
  // For 1000 the estimate 3 scales to exactly 10^18, which the loop accepts; here it becomes 10^17
  // with exponent 4.
  if (n == kHigh) { // rounding carried into a 19th digit
    n = kLow;
    ++exponent;
  }
  // Cut the 18 digits to 15, rounding up on a 16th digit of 5 or more.
  std::uint64_t kept = n / 1000;
  if (n % 1000 >= 500)
    ++kept;
  // Fifteen nines followed by 500 round up to 10^15, one digit too many, so this becomes 10^14
  // with the exponent raised.
  if (kept == 1000000000000000ULL) { // carry out of the first digit
    kept = 100000000000000ULL;
    ++exponent;
  }
  Digits d;
  d.exponent = exponent;
  for (int i = 14; i >= 0; --i, kept /= 10)
    d.digits[i] = static_cast<char>('0' + kept % 10);
  d.count = 15;
  while (d.count > 1 && d.digits[d.count - 1] == '0')
    --d.count;
  return d;
}

} // namespace

double StoreDouble(Extended value) {
  // An infinity passed in is returned as it is; only a finite value too large for a double throws.
  const double stored = value.ToDouble();
  if (std::isinf(stored) && !value.IsInf())
    throw EOverflow();
  return stored;
}

std::int32_t TruncToInt32(Extended value) {
  // Only the low 32 bits are kept: 4294967297 gives 1. INT64_MIN has 32 zero low bits, so a value
  // beyond the 64-bit range gives 0.
  std::int64_t wide = 0;
  if (!value.TruncToInt64(wide))
    wide = INT64_MIN; // also NaN and infinities
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

// 10^power as RoundToDigits uses it: the extended power (reciprocal taken
// last for a negative power) stored as a double.
static double RoundingFactor(int power) {
  // Negating as long long keeps the lowest int from overflowing.
  Extended scale = PowerOfTen(static_cast<unsigned>(power < 0 ? -(long long)power : power));
  if (scale.IsInf())
    throw EOverflow();
  if (power < 0)
    scale = Extended(1) / scale;
  return StoreDouble(scale);
}

// Divides by the factor, rounds to an integer and multiplies back: 12.346 at power -2 becomes
// about 1234.6, then 1235, then 12.35.
double RoundToDigits(double value, int power) {
  static const double kTenth = RoundingFactor(-1);
  static const double kHundredth = RoundingFactor(-2);
  const double factor = power == -1 ? kTenth : power == -2 ? kHundredth : RoundingFactor(power);
  // A very negative power, such as -400, is still nonzero in extended precision but becomes 0 when
  // stored as a double. The division is therefore sorted out by hand: 0/0 is invalid, a finite
  // value over 0 is a zero divide.
  if (factor == 0) {
    if (value == 0 || std::isnan(value))
      throw EInvalidOp();
    if (!std::isinf(value))
      throw EZeroDivide();
    throw EInvalidOp(); // infinity cannot be rounded to an integer
  }
  const Extended quotient = Extended(value) / Extended(factor);
  std::int64_t n = 0;
  if (!quotient.RoundToInt64(n))
    throw EInvalidOp(); // also NaN and infinity
  // An integer quotient stays as it is, so a zero keeps its sign: -0 gives
  // -0, while -0.3 rounds to +0.
  const Extended rounded = quotient.IsZero() ? quotient : Extended(n);
  return StoreDouble(rounded * Extended(factor));
}

std::string FormatGeneral(double value, DecimalSeparator decimalSeparator) {
  if (std::isnan(value))
    return "NAN";
  if (std::isinf(value))
    return value < 0 ? "-INF" : "INF";
  if (value == 0)
    return "0";

  const Digits d = SignificantDigits(std::fabs(value));
  const int e = d.exponent;
  // Sign, 15 digits, the separator, up to 3 leading zeros or an exponent.
  char text[40];
  int length = 0;
  const std::string_view separator = decimalSeparator.Utf8();
  const auto putSeparator = [&] {
    std::copy(separator.begin(), separator.end(), text + length);
    length += static_cast<int>(separator.size());
  };
  if (value < 0)
    text[length++] = '-';
  // Fixed notation covers 0.0001 (exponent -3) up to 999999999999999 (exponent 15); 0.00001
  // becomes 1E-5 and 10^15 becomes 1E15.
  if (e >= -3 && e <= 15) {
    const int whole = e > 0 ? e : 0; // digits before the separator
    if (whole == 0)
      text[length++] = '0';
    // Dropped trailing zeros are put back here: 1200 has the digits 12 and exponent 4, so two
    // zeros follow.
    for (int i = 0; i < whole; ++i)
      text[length++] = i < d.count ? d.digits[i] : '0';
    if (d.count > whole) {
      putSeparator();
      for (int i = e; i < 0; ++i)
        text[length++] = '0';
      for (int i = whole; i < d.count; ++i)
        text[length++] = d.digits[i];
    }
  } else {
    text[length++] = d.digits[0];
    if (d.count > 1) {
      putSeparator();
      for (int i = 1; i < d.count; ++i)
        text[length++] = d.digits[i];
    }
    text[length++] = 'E';
    // The stored exponent is for 0.d1d2..., but here one digit stands before the separator, so the
    // shown exponent is one less.
    int shown = e - 1;
    if (shown < 0) {
      text[length++] = '-';
      shown = -shown;
    }
    char exponentDigits[8];
    int count = 0;
    do
      exponentDigits[count++] = static_cast<char>('0' + shown % 10);
    while ((shown /= 10) != 0);
    while (count > 0)
      text[length++] = exponentDigits[--count];
  }
  return std::string(text, static_cast<size_t>(length));
}

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

std::int32_t ParseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  // Only leading blanks are skipped; a trailing one fails as a non-digit. A sign is accepted for
  // decimal text only, so -$10 fails at the $.
  const std::string_view rest = text.substr(i);

  size_t hexStart = 0;
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
    hexStart = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hexStart = 2;
  }
  if (hexStart != 0) {
    const std::string_view digits = rest.substr(hexStart);
    if (digits.empty())
      FailInteger(text);
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
      const int v = HexValue(c);
      if (v < 0)
        FailInteger(text);
      // Leading zeros do not count towards the eight digits that fit 32 bits. The pattern is taken
      // as two's complement, so $FFFFFFFF reads as -1.
      if (significant > 0 || v != 0)
        ++significant;
      if (significant > 8)
        FailInteger(text);
      pattern = (pattern << 4) | static_cast<std::uint32_t>(v);
    }
    return static_cast<std::int32_t>(pattern);
  }

  size_t j = 0;
  bool negative = false;
  if (j < rest.size() && (rest[j] == '+' || rest[j] == '-'))
    negative = rest[j++] == '-';
  if (j == rest.size())
    FailInteger(text);
  std::int64_t magnitude = 0;
  for (; j < rest.size(); ++j) {
    if (!IsDigit(rest[j]))
      FailInteger(text);
    magnitude = magnitude * 10 + (rest[j] - '0');
    // Checking after each digit keeps the 64-bit magnitude from overflowing. The limit is one
    // above the largest positive value so that -2147483648 can be read; without a minus sign that
    // magnitude is refused below.
    if (magnitude > 2147483648LL)
      FailInteger(text);
  }
  if (!negative && magnitude > 2147483647LL)
    FailInteger(text);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

Extended ParseFloat(std::string_view text, DecimalSeparator decimalSeparator) {
  size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ')
    ++begin;
  while (end > begin && text[end - 1] == ' ')
    --end;
  const std::string_view s = text.substr(begin, end - begin);

  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    negative = s[i++] == '-';

  Extended mantissa = 0;
  bool seenDigitOrSeparator = false;
  int fractionDigits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    mantissa = mantissa * 10 + (s[i] - '0');
    seenDigitOrSeparator = true;
  }
  const std::string_view separator = decimalSeparator.Utf8();
  // A separator alone is enough to count as a number, so "." reads as 0 when the separator is a
  // full stop.
  if (s.substr(i).starts_with(separator)) {
    seenDigitOrSeparator = true;
    for (i += separator.size(); i < s.size() && IsDigit(s[i]); ++i) {
      mantissa = mantissa * 10 + (s[i] - '0');
      ++fractionDigits;
    }
  }
  if (!seenDigitOrSeparator)
    FailFloat(text);

  int exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
      negativeExponent = s[i++] == '-';
    // Reading stops once the exponent reaches 500, so it cannot exceed 4999 and the int cannot
    // overflow. An E without digits leaves the exponent at 0.
    for (; i < s.size() && IsDigit(s[i]) && exponent < 500; ++i)
      exponent = exponent * 10 + (s[i] - '0');
    if (negativeExponent)
      exponent = -exponent;
  }
  if (i != s.size())
    FailFloat(text); // anything left, also an exponent digit beyond 500

  // For 12.5 the mantissa is 125 with one fraction digit, so the scale is -1 and a single division
  // gives 12.5.
  const int scale = exponent - fractionDigits;
  Extended value = mantissa;
  // Zero is left unscaled because a power such as 10^4999 is infinite in extended precision, and
  // zero times infinity is not a number.
  if (!value.IsZero() && !value.IsInf()) {
    value = scale >= 0 ? value * PowerOfTen(static_cast<unsigned>(scale))
                       : value / PowerOfTen(static_cast<unsigned>(-scale));
  }
  if (value.IsInf())
    FailFloat(text);
  return negative ? -value : value;
}

} // namespace calc
