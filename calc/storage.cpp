#include "calc/storage.h"

#include <cmath>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace calc {
namespace {

// Constants of the recorder's arithmetic, in the precision it uses them.
constexpr float kKilobytesPerGigabyte = 1000000.0f;
constexpr long double kOneOver3600 = 1.0L / 3600.0L;
constexpr long double kOneOver24 = 1.0L / 24.0L;
constexpr float kHoursPerDay = 24.0f;
constexpr float kSecondsPerHour = 3600.0f;
constexpr long double kGigabytesPerKilobyte = 0.000001L;
constexpr float kSizeThreshold = 30000000.0f;
constexpr double kNormalMargin = 0.05;
constexpr double kBasicMargin = 0.2;

std::string MarginText(double margin, char decimalSeparator) {
  return FormatGeneral(RoundToDigits(margin, -1), decimalSeparator);
}

} // namespace

double MarginFactor(const TRecordSettings &settings) {
  return settings.Version != fv144A && settings.AlarmRecordQuality == rqBasic ? kBasicMargin
                                                                             : kNormalMargin;
}

TStorageResult ComputeRecordTime(const TRecordSettings &settings, const TRatePlan &plan,
                                 char decimalSeparator) {
  if (settings.DiskSizeGB < 0) {
    throw EConvertError("'" + FormatInteger(settings.DiskSizeGB) +
                        "' is not a valid disk size: it must not be negative");
  }
  const long double kilobytes =
      static_cast<long double>(static_cast<std::uint32_t>(settings.DiskSizeGB)) * kKilobytesPerGigabyte;
  if (plan.DataRate == 0) {
    if (kilobytes == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  const double seconds = StoreDouble(kilobytes / plan.DataRate);
  const double hours = StoreDouble(seconds * kOneOver3600);
  const double days = StoreDouble(hours * kOneOver24);
  const double margin = StoreDouble(static_cast<long double>(hours) * MarginFactor(settings));
  const std::int32_t wholeDays = TruncToInt32(days);
  const auto dayHours = static_cast<std::int32_t>(24u * static_cast<std::uint32_t>(wholeDays));
  const double remainingHours = StoreDouble(static_cast<long double>(hours) - dayHours);

  TStorageResult result;
  result.DaysText = FormatInteger(wholeDays);
  result.HoursText = FormatGeneral(RoundToDigits(remainingHours, -1), decimalSeparator);
  result.DiskLabel = "GB(s)";
  result.HoursLabel = "Hr(s) [+/- " + MarginText(margin, decimalSeparator) + " Hr(s)]";
  return result;
}

TStorageResult ComputeDiskSize(const TRecordSettings &settings, const TRatePlan &plan,
                               char decimalSeparator) {
  if (settings.Days < 0) {
    throw EConvertError("'" + FormatGeneral(settings.Days, decimalSeparator) +
                        "' is not a valid number of days: it must not be negative");
  }
  const long double recordHours =
      static_cast<long double>(settings.Days) * kHoursPerDay + settings.Hours;
  const long double product =
      static_cast<long double>(plan.DataRate) * recordHours * kSecondsPerHour * kGigabytesPerKilobyte;
  if (std::isnan(product) && !std::isnan(settings.Days)) throw EInvalidOp(); // 0 x infinity
  const double size = StoreDouble(product);
  const double margin = StoreDouble(static_cast<long double>(size) * MarginFactor(settings));

  TStorageResult result;
  result.DiskText = size > kSizeThreshold ? "> 30000000" : FormatInteger(TruncToInt32(size));
  result.HoursLabel = "Hr(s)";
  result.DiskLabel = "GB(s) [+/- " + MarginText(margin, decimalSeparator) + " GB(s)]";
  return result;
}

} // namespace calc
