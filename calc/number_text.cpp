#include "calc/number_text.h"

#include <array>
#include <cmath>

#include "calc/errors.h"

namespace calc {
namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

// 10^0 .. 10^27 are exact in extended precision.
constexpr int kExactPowers = 28;
constexpr auto kPowersOfTen = [] {
  std::array<long double, kExactPowers> p{};
  long double v = 1;
  for (int i = 0; i < kExactPowers; ++i, v *= 10) p[i] = v;
  return p;
}();

// 10^n for n >= 0 by square and multiply in extended precision.
long double PowerOfTen(unsigned n) {
  if (n < kExactPowers) return kPowersOfTen[n];
  long double result = 1, base = 10;
  while (n != 0) {
    if (n & 1u) result *= base;
    base *= base;
    n >>= 1;
  }
  return result;
}

// Rounds to the nearest integer, halves to even, whatever the rounding mode.
long double RoundHalfEven(long double q) {
  // Beyond the 64-bit range q is an integer already and callers refuse it;
  // NaN falls through as well.
  if (!(std::fabs(q) < kTwoTo63)) return q;
  const long double lower = std::floor(q);
  const long double diff = q - lower; // exact
  if (diff > 0.5L) return lower + 1;
  if (diff < 0.5L) return lower;
  const bool even = (static_cast<std::int64_t>(lower) & 1) == 0;
  return even ? lower : lower + 1;
}

bool FitsInt64(long double v) { return v >= -kTwoTo63 && v < kTwoTo63; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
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
  char digits[16];
  int count = 0;
  int exponent = 0;
};

Digits SignificantDigits(double magnitude) {
  constexpr std::uint64_t kLow = 100000000000000000ULL;  // 10^17
  constexpr std::uint64_t kHigh = 1000000000000000000ULL; // 10^18
  int exponent = std::ilogb(magnitude) * 30103 / 100000 + 1; // estimate of E
  std::uint64_t n = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Scaled to an integer of 18 digits in extended precision.
    const int scale = 18 - exponent;
    const long double scaled = scale >= 0 ? magnitude * PowerOfTen(scale)
                                          : magnitude / PowerOfTen(-scale);
    const long double rounded = RoundHalfEven(scaled);
    if (rounded < kLow) {
      --exponent;
    } else if (rounded > kHigh) {
      ++exponent;
    } else {
      n = static_cast<std::uint64_t>(rounded);
      break;
    }
  }
  if (n == kHigh) { // rounding carried into a 19th digit
    n = kLow;
    ++exponent;
  }
  // Cut the 18 digits to 15, rounding up on a 16th digit of 5 or more.
  std::uint64_t kept = n / 1000;
  if (n % 1000 >= 500) ++kept;
  if (kept == 1000000000000000ULL) { // carry out of the first digit
    kept = 100000000000000ULL;
    ++exponent;
  }
  Digits d;
  d.exponent = exponent;
  for (int i = 14; i >= 0; --i, kept /= 10) d.digits[i] = static_cast<char>('0' + kept % 10);
  d.count = 15;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

} // namespace

double StoreDouble(long double value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored) && !std::isinf(value)) throw EOverflow();
  return stored;
}

std::int32_t TruncToInt32(long double value) {
  const long double t = std::trunc(value);
  const std::int64_t wide =
      FitsInt64(t) ? static_cast<std::int64_t>(t) : INT64_MIN; // NaN fails FitsInt64
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

// 10^power as RoundToDigits uses it: the extended power (reciprocal taken
// last for a negative power) stored as a double.
static double RoundingFactor(int power) {
  long double scale = PowerOfTen(static_cast<unsigned>(power < 0 ? -(long long)power : power));
  if (std::isinf(scale)) throw EOverflow();
  if (power < 0) scale = 1 / scale;
  return StoreDouble(scale);
}

double RoundToDigits(double value, int power) {
  static const double kTenth = RoundingFactor(-1);
  static const double kHundredth = RoundingFactor(-2);
  const double factor = power == -1 ? kTenth : power == -2 ? kHundredth : RoundingFactor(power);
  if (factor == 0) {
    if (value == 0 || std::isnan(value)) throw EInvalidOp();
    if (!std::isinf(value)) throw EZeroDivide();
    throw EInvalidOp(); // infinity cannot be rounded to an integer
  }
  const long double quotient = static_cast<long double>(value) / factor;
  const long double n = RoundHalfEven(quotient);
  if (!FitsInt64(n)) throw EInvalidOp(); // also NaN and infinity
  return StoreDouble(n * static_cast<long double>(factor));
}

std::string FormatGeneral(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  const Digits d = SignificantDigits(std::fabs(value));
  const int e = d.exponent;
  char text[32]; // sign, 15 digits, separator, up to 3 leading zeros or an exponent
  int length = 0;
  if (value < 0) text[length++] = '-';
  if (e >= -3 && e <= 15) {
    const int whole = e > 0 ? e : 0; // digits before the separator
    if (whole == 0) text[length++] = '0';
    for (int i = 0; i < whole; ++i) text[length++] = i < d.count ? d.digits[i] : '0';
    if (d.count > whole) {
      text[length++] = decimalSeparator;
      for (int i = e; i < 0; ++i) text[length++] = '0';
      for (int i = whole; i < d.count; ++i) text[length++] = d.digits[i];
    }
  } else {
    text[length++] = d.digits[0];
    if (d.count > 1) {
      text[length++] = decimalSeparator;
      for (int i = 1; i < d.count; ++i) text[length++] = d.digits[i];
    }
    text[length++] = 'E';
    int shown = e - 1;
    if (shown < 0) {
      text[length++] = '-';
      shown = -shown;
    }
    char exponentDigits[8];
    int count = 0;
    do exponentDigits[count++] = static_cast<char>('0' + shown % 10); while ((shown /= 10) != 0);
    while (count > 0) text[length++] = exponentDigits[--count];
  }
  return std::string(text, static_cast<size_t>(length));
}

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

std::int32_t ParseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::string_view rest = text.substr(i);

  size_t hexStart = 0;
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
    hexStart = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hexStart = 2;
  }
  if (hexStart != 0) {
    const std::string_view digits = rest.substr(hexStart);
    if (digits.empty()) FailInteger(text);
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
      const int v = HexValue(c);
      if (v < 0) FailInteger(text);
      if (significant > 0 || v != 0) ++significant;
      if (significant > 8) FailInteger(text);
      pattern = (pattern << 4) | static_cast<std::uint32_t>(v);
    }
    return static_cast<std::int32_t>(pattern);
  }

  size_t j = 0;
  bool negative = false;
  if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) negative = rest[j++] == '-';
  if (j == rest.size()) FailInteger(text);
  std::int64_t magnitude = 0;
  for (; j < rest.size(); ++j) {
    if (!IsDigit(rest[j])) FailInteger(text);
    magnitude = magnitude * 10 + (rest[j] - '0');
    if (magnitude > 2147483648LL) FailInteger(text);
  }
  if (!negative && magnitude > 2147483647LL) FailInteger(text);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

long double ParseFloat(std::string_view text, char decimalSeparator) {
  size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  const std::string_view s = text.substr(begin, end - begin);

  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  long double mantissa = 0;
  bool seenDigitOrSeparator = false;
  int fractionDigits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    mantissa = mantissa * 10 + (s[i] - '0');
    seenDigitOrSeparator = true;
  }
  if (i < s.size() && s[i] == decimalSeparator) {
    seenDigitOrSeparator = true;
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      mantissa = mantissa * 10 + (s[i] - '0');
      ++fractionDigits;
    }
  }
  if (!seenDigitOrSeparator) FailFloat(text);

  int exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    for (; i < s.size() && IsDigit(s[i]) && exponent < 500; ++i) exponent = exponent * 10 + (s[i] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  if (i != s.size()) FailFloat(text); // anything left, also an exponent digit beyond 500

  const int scale = exponent - fractionDigits;
  long double value = mantissa;
  if (value != 0 && !std::isinf(value)) {
    value = scale >= 0 ? value * PowerOfTen(static_cast<unsigned>(scale))
                       : value / PowerOfTen(static_cast<unsigned>(-scale));
  }
  if (std::isinf(value)) FailFloat(text);
  return negative ? -value : value;
}

} // namespace calc
