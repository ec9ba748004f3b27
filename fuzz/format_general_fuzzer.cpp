// FormatGeneral and RoundToDigits: the shape of the general-format text, its
// value read back through ParseFloat, the decimal rounding at one and two
// places, and the fixed notation of rounded values of the window's range.

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The separators a user may have, chosen by two bits of the input: ASCII, or
// "\u066B" (Arabic, Persian), two bytes in UTF-8.
const calc::DecimalSeparator kArabic = *calc::DecimalSeparator::FromUtf8("\u066B");
const calc::DecimalSeparator kSeparators[4] = {'.', ',', kArabic, kArabic};

// Decimal exponent E of the text (value = 0.d1d2... * 10^E) and its number of
// significant digits, checked against the notation rules on the way.
struct Shape {
  int exponent = 0;
  int significant = 0;
  int decimals = 0; // digits after the separator in fixed notation
  bool scientific = false;
};

Shape CheckShape(const std::string &text, double value, calc::DecimalSeparator separator) {
  const auto require = [&](bool ok, const char *what) {
    fuzz::Require(ok, [&] {
      return "FormatGeneral(" + Describe(value) + ") = '" + fuzz::Printable(text) + "': " + what;
    });
  };
  Shape shape;
  size_t pos = 0;
  require((text[0] == '-') == (value < 0), "sign");
  if (value < 0)
    ++pos;
  const size_t e = text.find('E');
  shape.scientific = e != std::string::npos;
  const std::string mantissa = text.substr(pos, shape.scientific ? e - pos : std::string::npos);
  const size_t sep = mantissa.find(separator.Utf8());
  const std::string whole = mantissa.substr(0, sep);
  const std::string fraction =
      sep == std::string::npos ? "" : mantissa.substr(sep + separator.Utf8().size());
  require(!whole.empty() && (sep == std::string::npos || !fraction.empty()), "empty part");
  for (char c : whole + fraction)
    require(IsDigit(c), "stray character");
  require(fraction.empty() || fraction.back() != '0', "trailing zero after the separator");
  require(whole.size() == 1 || whole[0] != '0', "leading zero");

  if (shape.scientific) {
    std::string power = text.substr(e + 1);
    const bool negative = !power.empty() && power[0] == '-';
    if (negative)
      power.erase(0, 1);
    require(whole.size() == 1 && whole[0] != '0', "scientific mantissa");
    require(!power.empty() && power.size() <= 4 && (power.size() == 1 || power[0] != '0'),
            "exponent digits");
    for (char c : power)
      require(IsDigit(c), "exponent digits");
    shape.exponent = (negative ? -std::stoi(power) : std::stoi(power)) + 1;
    shape.significant = static_cast<int>(1 + fraction.size());
    require(shape.exponent < -3 || shape.exponent > 15,
            "scientific notation inside the fixed range");
  } else if (whole != "0") {
    shape.exponent = static_cast<int>(whole.size());
    shape.significant = static_cast<int>(whole.size() + fraction.size());
    shape.decimals = static_cast<int>(fraction.size());
  } else {
    require(!fraction.empty(), "zero written for a value that is not zero");
    const int zeros = static_cast<int>(fraction.find_first_not_of('0'));
    shape.exponent = -zeros;
    shape.significant = static_cast<int>(fraction.size()) - zeros;
    shape.decimals = static_cast<int>(fraction.size());
  }
  require(shape.scientific || (shape.exponent >= -3 && shape.exponent <= 15),
          "fixed notation outside its range");
  require(shape.significant <= 15, "more than 15 significant digits");
  return shape;
}

// The decade of the leading digit: 10^decade <= |value| < 10^(decade+1).
int LeadingDecade(double value) {
  const long double magnitude = std::fabs(static_cast<long double>(value));
  int decade = static_cast<int>(std::floor(std::log10(magnitude)));
  // log10 may be a step off next to a power of ten.
  if (std::pow(10.0L, decade) > magnitude)
    --decade;
  if (std::pow(10.0L, decade + 1) <= magnitude)
    ++decade;
  return decade;
}

// The text and the value it reads back as, within the rounding to 15
// significant digits (cut from 18, so a 16th digit of 4 followed by rounding
// digits may go up).
void CheckGeneral(double value, calc::DecimalSeparator separator) {
  const std::string text = calc::FormatGeneral(value, separator);
  const auto context = [&] {
    return "FormatGeneral(" + Describe(value) + ") = '" + fuzz::Printable(text) + "'";
  };
  if (std::isnan(value))
    return fuzz::Require(text == "NAN", context);
  if (std::isinf(value))
    return fuzz::Require(text == (value < 0 ? "-INF" : "INF"), context);
  if (value == 0)
    return fuzz::Require(text == "0", context);
  CheckShape(text, value, separator);

  long double back = 0;
  fuzz::Error error{};
  fuzz::Require(fuzz::Run([&] { back = calc::ParseFloat(text, separator).ToLongDouble(); }, error),
                [&] { return context() + " does not read back"; });
  const long double unit = std::pow(10.0L, LeadingDecade(value) - 14); // of the 15th digit
  const long double allowed = unit * 0.5L * (1 + 2e-3L) + std::fabs(value) * 1e-17L;
  fuzz::Require(std::fabs(back - value) <= allowed,
                [&] { return context() + " reads back too far from the value"; });
}

// The decimal text of n * 10^-places: what the rounded value must show.
std::string DecimalText(std::int64_t n, int places, calc::DecimalSeparator separator) {
  std::string text = std::to_string(n < 0 ? -n : n);
  if (text == "0")
    return "0";
  if (text.size() <= static_cast<size_t>(places))
    text.insert(0, places + 1 - text.size(), '0');
  const size_t point = text.size() - static_cast<size_t>(places);
  while (text.size() > point && text.back() == '0')
    text.pop_back();
  if (text.size() > point)
    text.insert(point, separator.Utf8());
  return (n < 0 ? "-" : "") + text;
}

// RoundToDigits at one and two places: the quotient by the stored factor is
// formed in extended precision and rounded half to even into 64 bits.
void CheckRounding(double value, int power, calc::DecimalSeparator separator, bool windowRange) {
  const double factor = power == -1 ? 0.1 : 0.01;
  const long double n = std::nearbyint(static_cast<long double>(value) / factor);
  const bool fits = n >= -kTwoTo63 && n < kTwoTo63; // false for NaN too
  double rounded = 0;
  fuzz::Error error{};
  const bool ok = fuzz::Run([&] { rounded = calc::RoundToDigits(value, power); }, error);
  const auto context = [&] {
    return "RoundToDigits(" + Describe(value) + ", " + std::to_string(power) + ")";
  };
  if (!fits) {
    fuzz::Require(!ok && error.kind == fuzz::ErrorKind::InvalidOp,
                  [&] { return context() + " must fail with an invalid operation"; });
    return;
  }
  fuzz::Require(ok, [&] { return context() + " fails with " + fuzz::Name(error.kind); });
  fuzz::Require(rounded == static_cast<double>(n * static_cast<long double>(factor)), [&] {
    return context() + " = " + Describe(rounded) + " is not the rounded multiple of the factor";
  });

  if (!windowRange)
    return;
  // Values of the window's range show their decimal rounding in fixed notation.
  const std::string text = calc::FormatGeneral(rounded, separator);
  const auto shown = [&](const std::string &what) {
    return context() + " shows as '" + text + "'" + what;
  };
  fuzz::Require(text.find('E') == std::string::npos, [&] { return shown(": not fixed notation"); });
  if (rounded != 0) {
    const Shape shape = CheckShape(text, rounded, separator);
    fuzz::Require(shape.decimals <= -power, [&] { return shown(": too many decimals"); });
  }
  if (std::fabs(n) < 1e15L) {
    const std::string expected = DecimalText(static_cast<std::int64_t>(n), -power, separator);
    fuzz::Require(text == expected, [&] { return shown(", expected '" + expected + "'"); });
  }
}

// Any other power: the rounded value or one of the floating-point errors.
void CheckAnyPower(double value, int power) {
  double rounded = 0;
  fuzz::Error error{};
  const bool ok = fuzz::Run([&] { rounded = calc::RoundToDigits(value, power); }, error);
  const auto context = [&](const char *what) {
    return "RoundToDigits(" + Describe(value) + ", " + std::to_string(power) + ") " + what;
  };
  if (power >= 309 || power <= -4933) { // 10^power does not fit the double (or the extended) range
    fuzz::Require(!ok && error.kind == fuzz::ErrorKind::Overflow,
                  [&] { return context("must overflow"); });
  } else if (power <= -324) { // the factor is stored as 0
    const auto expected = value == 0 || !std::isfinite(value) ? fuzz::ErrorKind::InvalidOp
                                                              : fuzz::ErrorKind::ZeroDivide;
    fuzz::Require(!ok && error.kind == expected,
                  [&] { return context("must fail dividing by a zero factor"); });
  } else if (ok) {
    fuzz::Require(std::isfinite(rounded), [&] { return context("is not finite"); });
    // Half the stored factor; a denormal factor is coarse and may be a step off.
    const long double factor = static_cast<double>(std::pow(10.0L, power));
    const long double slack = power < -307 ? factor : 0;
    fuzz::Require(std::fabs(rounded - value) <=
                      factor * 0.5000001L + slack + std::fabs(value) * 1e-15L,
                  [&] { return context("= ") + Describe(rounded) + " is too far from the value"; });
  } else {
    fuzz::Require(error.kind == fuzz::ErrorKind::InvalidOp ||
                      error.kind == fuzz::ErrorKind::Overflow,
                  [&] { return context("fails with ") + fuzz::Name(error.kind); });
    fuzz::Require(!std::isfinite(value) || std::fabs(value) / std::pow(10.0L, power) > 9e18L ||
                      std::fabs(value) > DBL_MAX / 2,
                  [&] { return context("fails on a value that can be rounded"); });
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  fuzz::ByteReader reader(data, size);
  const auto bits = reader.Raw<std::uint64_t>();
  const std::uint8_t selector = reader.Byte();
  const calc::DecimalSeparator separator = kSeparators[reader.Byte() & 3];
  double value;
  std::memcpy(&value, &bits, sizeof value);

  CheckGeneral(value, separator);
  CheckRounding(value, -1, separator, false);
  CheckRounding(value, -2, separator, false);

  // The same bits as a value of the window's range: below 10^14 in magnitude
  // (the calculation's figures stay far below), spread over the decades.
  const long double fraction = std::ldexp(static_cast<long double>(bits >> 11), -53);
  const double windowValue =
      static_cast<double>((bits & 1 ? -1 : 1) * fraction * std::pow(10.0L, selector % 21 - 6));
  CheckGeneral(windowValue, separator);
  CheckRounding(windowValue, -1, separator, true);
  CheckRounding(windowValue, -2, separator, true);

  if (selector >= 0xC0)
    CheckAnyPower(value, reader.Raw<std::int32_t>());
  return 0;
}
