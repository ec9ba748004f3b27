// The whole calculation from any settings record, as the Calculate command
// runs it: the disk size or days text is converted first, then every text is
// produced or one of the calculation's errors is raised. The outcome is
// checked against the reference rules: which error, the rate plan, the
// storage texts within their rounding, the camera rate texts.

#include <cfloat>
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "fuzz/reference_numbers.h"
#include "fuzz/reference_plan.h"

namespace {

using fuzz::ErrorKind;
using fuzz::Require;

constexpr long double kTwoTo63 = 9223372036854775808.0L;

struct Input {
  calc::TRecordSettings settings;
  calc::DecimalSeparator separator = '.';
  bool rawDays = false; // Days taken as any double instead of a days text
  bool rawDisk = false; // DiskSizeGB taken as any integer instead of a disk text
  std::string diskText, daysText;
};

// Mostly a value of first..last, sometimes any integer.
int Pick(fuzz::ByteReader &r, int first, int last) {
  const std::uint8_t b = r.Byte();
  return b < 0xF0 ? first + b % (last - first + 1) : r.Raw<std::int32_t>();
}

std::uint32_t Rate(fuzz::ByteReader &r) {
  const std::uint8_t b = r.Byte();
  return b < 0xF0 ? b % 62 : r.Raw<std::uint32_t>();
}

Input Decode(const std::uint8_t *data, std::size_t size) {
  fuzz::ByteReader r(data, size);
  Input in;
  calc::TRecordSettings &s = in.settings;
  const std::uint8_t flags = r.Byte();
  // A comma, or the two bytes of "\u066B" (Arabic, Persian).
  in.separator = !(flags & 1) ? calc::DecimalSeparator('.')
                 : flags & 16 ? *calc::DecimalSeparator::FromUtf8("\u066B")
                              : calc::DecimalSeparator(',');
  in.rawDays = flags & 2;
  in.rawDisk = flags & 4;
  s.AudioEnabled = flags & 8;
  // Ordinals: the listed ones, one beyond the list, -1 (no selection), any.
  s.Version = static_cast<calc::TFirmwareVersion>(Pick(r, -1, 2));
  s.TvStandard = static_cast<calc::TTvStandard>(Pick(r, -1, 2));
  s.AudioMode = static_cast<calc::TAudioMode>(Pick(r, -1, 2));
  s.SamplingRate = static_cast<calc::TSamplingRate>(Pick(r, -1, 3));
  s.CameraCount = Pick(r, -1, 17);
  s.NormalRecordRate = Rate(r);
  s.NormalRecordQuality = static_cast<calc::TRecordQuality>(Pick(r, -1, 4));
  s.AlarmRecordRate = Rate(r);
  s.AlarmRecordQuality = static_cast<calc::TRecordQuality>(Pick(r, -1, 4));
  for (calc::TCameraSetting &camera : s.Cameras) {
    const std::uint8_t b = r.Byte();
    camera.AlarmActive = b & 1;
    const int mode = (b >> 1) % 8;
    camera.Mode = static_cast<calc::TAlarmRecordMode>(mode < 7 ? mode - 1 : r.Raw<std::int32_t>());
  }
  s.Target = static_cast<calc::TCalcTarget>(Pick(r, 0, 1));
  s.Hours = Pick(r, -1, 24);
  if (in.rawDays)
    s.Days = r.Raw<double>();
  if (in.rawDisk)
    s.DiskSizeGB = r.Raw<std::int32_t>();
  in.diskText = r.Text(32);
  in.daysText = r.Text(64);
  return in;
}

// What the Calculate command does: convert the input field of the target,
// then calculate.
calc::TCalculation RunCommand(Input in) {
  calc::TRecordSettings &s = in.settings;
  if (s.Target == calc::ctRecordTime) {
    if (!in.rawDisk)
      s.DiskSizeGB = calc::ParseInteger(in.diskText);
  } else if (!in.rawDays) {
    s.Days = calc::StoreDouble(calc::ParseFloat(in.daysText, in.separator));
  }
  return calc::Calculate(s, in.separator);
}

// The outcome the rules give: one error, success, or (on the border of a
// range, where the last rounding decides) either.
struct Expected {
  bool success = true;
  ErrorKind error{};
  std::string quoted;
  bool either = false;
};

Expected Fails(ErrorKind kind, std::string quoted = {}) {
  return {false, kind, std::move(quoted), false};
}

// Position of a value against a limit that the calculation's own roundings may
// blur.
enum class Side { Below, Border, Above };
Side Against(long double value, long double limit) {
  if (!(value < limit * (1 + 1e-9L)))
    return Side::Above; // NaN is above
  return value > limit * (1 - 1e-9L) ? Side::Border : Side::Below;
}

long double Number(const std::string &text, calc::DecimalSeparator separator, const char *context) {
  long double value = 0;
  fuzz::Error error{};
  Require(fuzz::Run([&] { value = calc::ParseFloat(text, separator).ToLongDouble(); }, error),
          [&] { return std::string(context) + ": '" + text + "' is not a number"; });
  return value;
}

// A margin or hours text: rounded to one decimal (and to 15 significant
// digits), fixed notation while the value is of the window's range.
// slack: how far the calculation's own roundings may have moved the value.
void CheckRoundedText(const std::string &text, long double exact, long double slack,
                      calc::DecimalSeparator separator, const char *context) {
  const long double shown = Number(text, separator, context);
  Require(std::fabs(shown - exact) <= 0.0500001L + slack + std::fabs(exact) * 1e-14L, [&] {
    return std::string(context) + ": '" + text + "' is not the value rounded to one decimal";
  });
  if (std::fabs(exact) < 1e14L) {
    const size_t sep = text.find(separator.Utf8());
    Require(text.find('E') == std::string::npos &&
                (sep == std::string::npos || text.size() - sep - separator.Utf8().size() <= 1),
            [&] {
              return std::string(context) + ": '" + text +
                     "' is not in fixed notation with one decimal";
            });
  }
}

// "<head><margin><tail>": returns the margin text.
std::string MarginOf(const std::string &label, std::string_view head, std::string_view tail,
                     const char *context) {
  const bool framed = label.size() > head.size() + tail.size() &&
                      label.compare(0, head.size(), head) == 0 &&
                      label.compare(label.size() - tail.size(), tail.size(), tail) == 0;
  Require(framed, [&] { return std::string(context) + ": label '" + label + "'"; });
  return label.substr(head.size(), label.size() - head.size() - tail.size());
}

void CheckIntegerText(const std::string &text, const char *context) {
  std::int32_t value = 0;
  fuzz::Error error{};
  Require(fuzz::Run([&] { value = calc::ParseInteger(text); }, error) &&
              calc::FormatInteger(value) == text,
          [&] { return std::string(context) + ": '" + text + "' is not an integer text"; });
}

void CheckRecordTime(const calc::TRecordSettings &s, calc::DecimalSeparator separator,
                     const fuzz::ReferencePlan &plan, const calc::TStorageResult &r) {
  Require(r.DiskText.empty() && r.DiskLabel == "GB(s)", "record time: disk text or label");
  CheckIntegerText(r.DaysText, "record time days");
  const long double hours = static_cast<long double>(s.DiskSizeGB) * 1e6L / plan.dataRate / 3600;
  const long double days = hours / 24;
  const long double factor = fuzz::ReferenceMarginFactor(s);
  CheckRoundedText(MarginOf(r.HoursLabel, "Hr(s) [+/- ", " Hr(s)]", "record time"), hours * factor,
                   hours * factor * 1e-15L, separator, "record time margin");
  // Whole days, and their hours, wrap in 32 bits as the recorder's do.
  if ((days + 1) * 24 >= 2147483647.0L)
    return;

  const long double wholeDays = Number(r.DaysText, separator, "record time days");
  const long double nearest = std::round(days);
  const bool onBoundary = std::fabs(days - nearest) <= 1e-12L * days + 1e-12L;
  Require(wholeDays == std::floor(days) ||
              (onBoundary && (wholeDays == nearest || wholeDays == nearest - 1)),
          [&] {
            return "record time: " + r.DaysText + " whole days for " +
                   std::to_string(static_cast<double>(days));
          });
  const long double remaining = Number(r.HoursText, separator, "record time hours");
  Require(remaining >= 0 && remaining <= 24 && r.HoursText[0] != '-',
          [&] { return "record time: remaining hours " + r.HoursText; });
  CheckRoundedText(r.HoursText, hours - 24 * wholeDays, hours * 1e-15L, separator,
                   "record time hours");
}

void CheckDiskSize(const calc::TRecordSettings &s, calc::DecimalSeparator separator,
                   const fuzz::ReferencePlan &plan, const calc::TStorageResult &r) {
  Require(r.DaysText.empty() && r.HoursText.empty() && r.HoursLabel == "Hr(s)",
          "disk size: days, hours or label");
  const long double size =
      plan.dataRate * (static_cast<long double>(s.Days) * 24 + s.Hours) * 3600 * 1e-6L;
  const long double margin = size * fuzz::ReferenceMarginFactor(s);
  CheckRoundedText(MarginOf(r.DiskLabel, "GB(s) [+/- ", " GB(s)]", "disk size"), margin,
                   std::fabs(margin) * 1e-15L, separator, "disk size margin");
  const Side threshold = Against(size, 30000000);
  if (threshold == Side::Above)
    return Require(r.DiskText == "> 30000000", [&] { return "disk size text " + r.DiskText; });
  if (threshold == Side::Border && r.DiskText == "> 30000000")
    return;
  CheckIntegerText(r.DiskText, "disk size");
  if (std::fabs(size) >= 2147483647.0L)
    return; // the whole gigabytes wrap in 32 bits
  const long double whole = std::stoi(r.DiskText);
  const long double truncated = std::trunc(size);
  const bool nearInteger = std::fabs(size - std::round(size)) <= 1e-12L * std::fabs(size) + 1e-12L;
  Require(whole == truncated || (nearInteger && std::fabs(whole - std::round(size)) <= 1), [&] {
    return "disk size " + r.DiskText + " for " + std::to_string(static_cast<double>(size));
  });
}

// The outcome for settings whose input field has already been converted.
Expected ExpectCalculation(const calc::TRecordSettings &s, calc::DecimalSeparator separator,
                           const fuzz::ReferencePlan &plan) {
  if (s.Target == calc::ctRecordTime) {
    if (s.DiskSizeGB < 0)
      return Fails(ErrorKind::NegativeDisk, std::to_string(s.DiskSizeGB));
    if (plan.dataRate == 0)
      return Fails(s.DiskSizeGB == 0 ? ErrorKind::InvalidOp : ErrorKind::ZeroDivide);
    return {};
  }
  if (s.Days < 0)
    return Fails(ErrorKind::NegativeDays, calc::FormatGeneral(s.Days, separator));
  const long double size =
      plan.dataRate * (static_cast<long double>(s.Days) * 24 + s.Hours) * 3600 * 1e-6L;
  if (std::isnan(size))
    return Fails(ErrorKind::InvalidOp);
  if (std::isinf(s.Days) && std::isinf(size))
    return Fails(ErrorKind::InvalidOp); // the margin cannot be rounded
  Expected e;
  const Side overflow = Against(std::fabs(size), DBL_MAX);
  if (overflow == Side::Above)
    return Fails(ErrorKind::Overflow);
  if (overflow == Side::Border)
    e.either = true;
  const long double quotient = std::fabs(size * fuzz::ReferenceMarginFactor(s)) / 0.1L;
  const Side rounding = Against(quotient, kTwoTo63);
  if (rounding == Side::Above)
    e = {false, ErrorKind::InvalidOp, {}, e.either};
  if (rounding == Side::Border)
    e.either = true;
  return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  const Input in = Decode(data, size);
  const calc_test::FpuState before = calc_test::CurrentFpuState();

  calc::TCalculation result;
  fuzz::Error error{};
  const bool ok = fuzz::Run([&] { result = RunCommand(in); }, error);
  Require(calc_test::CurrentFpuState() == before,
          "the calculation changed the floating-point environment");

  // The settings as the calculation sees them after the field's conversion.
  calc::TRecordSettings s = in.settings;
  Expected expected;
  const fuzz::ReferencePlan plan = fuzz::ReferenceRatePlan(s);
  if (s.Target == calc::ctRecordTime && !in.rawDisk) {
    const auto disk = fuzz::ReferenceParseInteger(in.diskText);
    if (disk)
      s.DiskSizeGB = *disk;
    else
      expected = Fails(ErrorKind::InvalidInteger, in.diskText);
  } else if (s.Target != calc::ctRecordTime && !in.rawDays) {
    long double days = 0;
    fuzz::Error parseError{};
    if (!fuzz::Run([&] { days = calc::ParseFloat(in.daysText, in.separator).ToLongDouble(); },
                   parseError)) {
      expected = Fails(ErrorKind::InvalidFloat, in.daysText);
    } else if (std::isinf(static_cast<double>(days))) {
      expected = Fails(ErrorKind::Overflow);
    } else {
      s.Days = static_cast<double>(days);
    }
  }
  if (expected.success)
    expected = ExpectCalculation(s, in.separator, plan);

  const auto context = [&] {
    return "target " + std::to_string(s.Target) + ", disk '" + fuzz::Printable(in.diskText) +
           "', days '" + fuzz::Printable(in.daysText) + "'";
  };
  if (!ok) {
    const bool right =
        expected.either || (!expected.success && error.kind == expected.error &&
                            (expected.quoted.empty() || error.quoted == expected.quoted));
    Require(right, [&] {
      return context() + ": fails with " + fuzz::Name(error.kind) + " '" +
             fuzz::Printable(error.quoted) + "', expected " +
             (expected.success ? "success" : fuzz::Name(expected.error));
    });
    return 0;
  }
  Require(expected.success || expected.either,
          [&] { return context() + ": succeeds, expected " + fuzz::Name(expected.error); });

  const calc::TRatePlan &p = result.Plan;
  Require(p.Census.Exclusive == plan.exclusive && p.Census.Interleaved == plan.interleaved &&
              p.Census.Double == plan.doubled && p.Census.Other == plan.other,
          [&] { return context() + ": census"; });
  Require(p.AlarmInEffect == plan.alarmInEffect && p.TotalRate == plan.totalRate &&
              p.ImageSize == plan.imageSize && p.AudioRate == plan.audioRate &&
              p.DataRate == plan.dataRate,
          [&] { return context() + ": rate plan"; });

  if (s.Target == calc::ctRecordTime)
    CheckRecordTime(s, in.separator, plan, result.Storage);
  else
    CheckDiskSize(s, in.separator, plan, result.Storage);

  const std::vector<double> rates = fuzz::ReferenceCameraRates(s, plan);
  Require(result.CameraRateTexts.size() == rates.size(),
          [&] { return context() + ": number of camera rates"; });
  for (size_t i = 0; i < rates.size(); ++i) {
    const std::string &text = result.CameraRateTexts[i];
    const std::string expectedText =
        calc::FormatGeneral(calc::RoundToDigits(rates[i], -2), in.separator);
    Require(text == expectedText, [&] {
      return context() + ": camera " + std::to_string(i + 1) + " rate '" + text + "', expected '" +
             expectedText + "'";
    });
    Require(text.find('E') == std::string::npos && text[0] != '-',
            [&] { return context() + ": camera rate text '" + text + "'"; });
  }
  return 0;
}
