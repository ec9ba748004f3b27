// ParseFloat (the days field) against the reference reading of its grammar and
// the exact decimal value of the text, then StoreDouble as the Calculate
// command stores the days.

#include <cfloat>
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "tests/reference/reference_numbers.h"

namespace {

// The separator of Arabic and Persian, two bytes in UTF-8.
const calc::DecimalSeparator kArabic = *calc::DecimalSeparator::FromUtf8("\u066B");

struct Outcome {
  bool read = false;
  long double value = 0; // the extended value, exactly
  calc::Extended extended = 0;
  fuzz::Error error{};
};

Outcome Parse(std::string_view text, calc::DecimalSeparator separator) {
  Outcome o;
  o.read = fuzz::Run([&] { o.extended = calc::ParseFloat(text, separator); }, o.error);
  o.value = o.extended.ToLongDouble();
  return o;
}

// The days value is built from the digits as one integer scaled by a power of
// ten; each step rounds in extended precision. Allow for those roundings.
long double Tolerance(const reference::FloatSyntax &syntax) {
  return 2e-16L + 2e-19L * static_cast<long double>(syntax.digits.size());
}

// A value beyond the extended range fails the text. Compared 100 decades
// lower so that the reference itself stays finite; near the limit either
// outcome is right.
enum class Range { Inside, Border, Beyond };

Range RangeOf(long double scaledDown, long double tolerance) {
  const long double limit = LDBL_MAX * 1e-100L;
  if (!(scaledDown < limit * (1 + tolerance)))
    return Range::Beyond;
  if (scaledDown > limit * (1 - tolerance))
    return Range::Border;
  return Range::Inside;
}

void CheckStoredDays(std::string_view text, calc::Extended extended, long double reference,
                     long double tolerance) {
  const long double value = extended.ToLongDouble();
  double stored = 0;
  fuzz::Error error{};
  const bool fits = fuzz::Run([&] { stored = calc::StoreDouble(extended); }, error);
  const auto shown = [&](const char *what) { return "'" + fuzz::Printable(text) + "': " + what; };
  if (!fits) {
    fuzz::Require(error.kind == fuzz::ErrorKind::Overflow,
                  [&] { return shown("StoreDouble fails with ") + fuzz::Name(error.kind); });
    fuzz::Require(std::fabs(value) > DBL_MAX, [&] {
      return shown("StoreDouble overflows on a value within the double range");
    });
    return;
  }
  fuzz::Require(std::isfinite(stored),
                [&] { return shown("StoreDouble gives a value that is not finite"); });
  fuzz::Require(stored == static_cast<double>(value),
                [&] { return shown("StoreDouble does not round to nearest"); });
  const long double expected = static_cast<double>(reference);
  if (std::isinf(expected))
    return; // the reference rounded up past DBL_MAX
  fuzz::Require(std::fabs(stored - expected) <=
                    std::fabs(expected) * (tolerance + 3e-16L) + 1e-323L,
                [&] { return shown("stored days are far from the text's value"); });
}

Outcome CheckParseFloat(std::string_view text, calc::DecimalSeparator separator) {
  const Outcome o = Parse(text, separator);
  const reference::FloatSyntax syntax = reference::ReferenceFloatSyntax(text, separator.Utf8());
  const auto shown = [&](const char *what) {
    return "'" + fuzz::Printable(text) + "' (separator '" + fuzz::Printable(separator.Utf8()) +
           "') " + what;
  };

  if (!syntax.valid) {
    fuzz::Require(!o.read, [&] { return shown("does not follow the grammar but reads"); });
  } else {
    const long double tolerance = Tolerance(syntax);
    const Range mantissa = RangeOf(reference::ReferenceMantissa(syntax, -100), tolerance);
    const Range value = RangeOf(std::fabs(reference::ReferenceFloatValue(syntax, -100)), tolerance);
    const bool mustFail = mantissa == Range::Beyond || value == Range::Beyond;
    const bool mayFail = mustFail || mantissa == Range::Border || value == Range::Border;
    if (o.read) {
      fuzz::Require(!mustFail, [&] { return shown("overflows the extended range but reads"); });
      fuzz::Require(std::signbit(o.value) == syntax.negative,
                    [&] { return shown("reads with the wrong sign"); });
      const long double reference = reference::ReferenceFloatValue(syntax);
      // Values too small to matter may come out as 0 (the scaling power of ten
      // overflows); they are 0 as doubles anyway.
      const bool tiny = std::fabs(reference) < 1e-800L;
      fuzz::Require(tiny ? std::fabs(o.value) < 1e-800L
                         : std::fabs(o.value - reference) <= std::fabs(reference) * tolerance,
                    [&] { return shown("reads far from its decimal value"); });
      CheckStoredDays(text, o.extended, reference, tolerance);
    } else {
      fuzz::Require(mayFail, [&] { return shown("follows the grammar within range but fails"); });
    }
  }
  if (!o.read) {
    fuzz::Require(o.error.kind == fuzz::ErrorKind::InvalidFloat && o.error.quoted == text,
                  [&] { return shown("fails with the wrong error: ") + fuzz::Name(o.error.kind); });
  }
  return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  const std::string text(reinterpret_cast<const char *>(data), size);
  const Outcome withStop = CheckParseFloat(text, '.');
  // Any bytes against a separator of two bytes: a lone half of it, or one
  // beside a full stop, must not read as a separator.
  CheckParseFloat(text, kArabic);

  // The separator is the user's setting: a text that reads, with its full
  // stop written as another separator, reads the same with that separator.
  if (!withStop.read)
    return 0;
  for (const calc::DecimalSeparator other : {calc::DecimalSeparator(','), kArabic}) {
    std::string written;
    for (char c : text) {
      if (c == '.')
        written += other.Utf8();
      else if (c == ',')
        written += '.'; // not a separator with either
      else
        written += c;
    }
    const Outcome withOther = CheckParseFloat(written, other);
    fuzz::Require(withOther.read &&
                      withStop.extended.SignExponent() == withOther.extended.SignExponent() &&
                      withStop.extended.Significand() == withOther.extended.Significand(),
                  [&] {
                    return "'" + fuzz::Printable(text) + "' reads differently as '" +
                           fuzz::Printable(written) + "'";
                  });
  }
  return 0;
}
