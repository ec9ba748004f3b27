// The whole calculation from any settings record, as the Calculate command
// runs it: the disk size or days text is converted first, then every text is
// produced or one of the calculation's errors is raised. The outcome is
// checked against the reference rules (tests/reference/), exactly: which
// error, the rate plan, every storage text, the camera rate texts.

#include <cfloat>
#include <cmath>

#include "fuzz/calculation_input.h"
#include "fuzz/fuzz_support.h"
#include "tests/reference/reference_numbers.h"
#include "tests/reference/reference_plan.h"
#include "tests/reference/reference_texts.h"

namespace {

using fuzz::ErrorKind;
using fuzz::Require;

using Input = fuzz::CalculationInput;

// The outcome the rules give: one error, or the texts.
struct Expected {
  bool success = true;
  ErrorKind error{};
  std::string quoted;
  reference::ReferenceStorage storage;
};

Expected Fails(ErrorKind kind, std::string quoted = {}) {
  return {false, kind, std::move(quoted), {}};
}

// The disk size or days text read by the reference grammars into the
// settings, as the Calculate command reads its input field; an error when
// the text is refused.
std::optional<Expected> ReadInputField(const Input &in, calc::TRecordSettings &s) {
  if (s.Target == calc::ctRecordTime) {
    if (in.rawDisk)
      return std::nullopt;
    const auto disk = reference::ReferenceParseInteger(in.diskText);
    if (!disk)
      return Fails(ErrorKind::InvalidInteger, in.diskText);
    s.DiskSizeGB = *disk;
    return std::nullopt;
  }
  if (in.rawDays)
    return std::nullopt;
  const reference::FloatSyntax syntax =
      reference::ReferenceFloatSyntax(in.daysText, in.separator.Utf8());
  if (syntax.valid && !reference::ReadInOneRounding(syntax)) {
    // The rule's own roundings decide this value (more digits than 64 bits
    // hold, or a power of ten beyond 10^27); the parse_float target checks
    // ParseFloat against the exact value within them. Read as the command
    // reads it; every text from here on is checked exactly.
    fuzz::Error error{};
    if (!fuzz::Run([&] { s.Days = calc::StoreDouble(calc::ParseFloat(in.daysText, in.separator)); },
                   error))
      return Fails(error.kind, error.quoted);
    return std::nullopt;
  }
  // The text fails when its value overflows the extended format.
  if (!syntax.valid || std::isinf(reference::ReferenceFloatValue(syntax)))
    return Fails(ErrorKind::InvalidFloat, in.daysText);
  s.Days = reference::ReferenceStoredDays(syntax);
  if (std::isinf(s.Days))
    return Fails(ErrorKind::Overflow);
  return std::nullopt;
}

// The outcome for settings whose input field has already been read.
Expected ExpectCalculation(const calc::TRecordSettings &s, std::string_view separator,
                           const reference::ReferencePlan &plan) {
  if (s.Target == calc::ctRecordTime && s.DiskSizeGB < 0)
    return Fails(ErrorKind::NegativeDisk, std::to_string(s.DiskSizeGB));
  if (s.Target != calc::ctRecordTime && s.Days < 0) {
    // Days of 10^45 and more, or below 10^-10, are scaled by a power of ten
    // whose rounding the rule leaves to the calculation; the format_general
    // target checks those texts. No other text of the calculation gets there.
    const std::string days =
        reference::ReferenceFormatIsExact(s.Days)
            ? reference::ReferenceFormatGeneral(s.Days, separator)
            : calc::FormatGeneral(s.Days, *calc::DecimalSeparator::FromUtf8(separator));
    return Fails(ErrorKind::NegativeDays, days);
  }
  Expected e;
  e.storage = reference::ReferenceStorageTexts(s, plan.dataRate, separator);
  switch (e.storage.error) {
  case reference::ReferenceError::None:
    return e;
  case reference::ReferenceError::ZeroDivide:
    return Fails(ErrorKind::ZeroDivide);
  case reference::ReferenceError::InvalidOp:
    return Fails(ErrorKind::InvalidOp);
  case reference::ReferenceError::Overflow:
    return Fails(ErrorKind::Overflow);
  }
  return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  const Input in = fuzz::DecodeCalculationInput(data, size);
  const calc_test::FpuState before = calc_test::CurrentFpuState();

  calc::TCalculation result;
  fuzz::Error error{};
  const bool ok = fuzz::Run([&] { result = fuzz::RunCalculateCommand(in); }, error);
  Require(calc_test::CurrentFpuState() == before,
          "the calculation changed the floating-point environment");

  // The settings as the calculation sees them after the field's conversion.
  calc::TRecordSettings s = in.settings;
  const reference::ReferencePlan plan = reference::ReferenceRatePlan(s);
  const std::optional<Expected> refused = ReadInputField(in, s);
  const Expected expected = refused ? *refused : ExpectCalculation(s, in.separator.Utf8(), plan);

  const auto context = [&] {
    return "target " + std::to_string(s.Target) + ", disk '" + fuzz::Printable(in.diskText) +
           "', days '" + fuzz::Printable(in.daysText) + "'";
  };
  if (!ok) {
    const bool right = !expected.success && error.kind == expected.error &&
                       (expected.quoted.empty() || error.quoted == expected.quoted);
    Require(right, [&] {
      return context() + ": fails with " + fuzz::Name(error.kind) + " '" +
             fuzz::Printable(error.quoted) + "', expected " +
             (expected.success ? "success" : fuzz::Name(expected.error));
    });
    return 0;
  }
  Require(expected.success,
          [&] { return context() + ": succeeds, expected " + fuzz::Name(expected.error); });

  const calc::TRatePlan &p = result.Plan;
  Require(p.Census.Exclusive == plan.exclusive && p.Census.Interleaved == plan.interleaved &&
              p.Census.Double == plan.doubled && p.Census.Other == plan.other,
          [&] { return context() + ": census"; });
  Require(p.AlarmInEffect == plan.alarmInEffect && p.TotalRate == plan.totalRate &&
              p.ImageSize == plan.imageSize && p.AudioRate == plan.audioRate &&
              p.DataRate == plan.dataRate,
          [&] { return context() + ": rate plan"; });

  const calc::TStorageResult &texts = result.Storage;
  const reference::ReferenceStorage &want = expected.storage;
  Require(texts.DaysText == want.daysText && texts.HoursText == want.hoursText &&
              texts.DiskText == want.diskText && texts.DiskLabel == want.diskLabel &&
              texts.HoursLabel == want.hoursLabel,
          [&] {
            return context() + ": texts '" + texts.DaysText + "' '" + texts.HoursText + "' '" +
                   texts.DiskText + "' '" + texts.DiskLabel + "' '" + texts.HoursLabel +
                   "', expected '" + want.daysText + "' '" + want.hoursText + "' '" +
                   want.diskText + "' '" + want.diskLabel + "' '" + want.hoursLabel + "'";
          });

  const std::vector<double> rates = reference::ReferenceCameraRates(s, plan);
  Require(result.CameraRateTexts.size() == rates.size(),
          [&] { return context() + ": number of camera rates"; });
  for (size_t i = 0; i < rates.size(); ++i) {
    const std::string &text = result.CameraRateTexts[i];
    const std::string expectedText = reference::ReferenceFormatGeneral(
        *reference::ReferenceRoundToDigits(rates[i], -2), in.separator.Utf8());
    Require(text == expectedText, [&] {
      return context() + ": camera " + std::to_string(i + 1) + " rate '" + text + "', expected '" +
             expectedText + "'";
    });
    Require(text.find('E') == std::string::npos && text[0] != '-',
            [&] { return context() + ": camera rate text '" + text + "'"; });
  }
  return 0;
}
