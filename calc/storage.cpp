/*
 * Turns a disk size into a recording time, or a recording time into a disk size, through the
 * plan's data rate. Both directions refuse a negative input first, then calculate in extended
 * precision and format the result as text. The error margin is a share, chosen by MarginFactor, of
 * the total hours or gigabytes before they are cut to whole units.
 */
#include "calc/storage.h"

#include <cmath>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace calc {
namespace {

// Constants of the recorder's arithmetic, in the precision it uses them.
constexpr float kKilobytesPerGigabyte = 1000000.0f;
constexpr Extended kOneOver3600 = Extended(1) / Extended(3600);
constexpr Extended kOneOver24 = Extended(1) / Extended(24);
constexpr float kHoursPerDay = 24.0f;
constexpr float kSecondsPerHour = 3600.0f;
constexpr Extended kGigabytesPerKilobyte = Extended(1) / Extended(1000000); // nearest to 0.000001
constexpr float kSizeThreshold = 30000000.0f;
constexpr double kNormalMargin = 0.05;
constexpr double kBasicMargin = 0.2;

std::string MarginText(double margin, DecimalSeparator decimalSeparator) {
  return FormatGeneral(RoundToDigits(margin, -1), decimalSeparator);
}

} // namespace

// Version fv144A gets 5% whatever its alarm quality; otherwise rqBasic gets 20% and other
// qualities 5%.
double MarginFactor(const TRecordSettings &settings) {
  return settings.Version != fv144A && settings.AlarmRecordQuality == rqBasic ? kBasicMargin
                                                                              : kNormalMargin;
}

TStorageResult ComputeRecordTime(const TRecordSettings &settings, const TRatePlan &plan,
                                 DecimalSeparator decimalSeparator) {
  if (settings.DiskSizeGB < 0) {
    throw NegativeDiskSizeError(FormatInteger(settings.DiskSizeGB));
  }
  const Extended kilobytes =
      Extended(static_cast<std::uint32_t>(settings.DiskSizeGB)) * Extended(kKilobytesPerGigabyte);
  // Tested before dividing so that each case raises its own error: 0 GB is 0/0, a larger disk a
  // division by zero.
  if (plan.DataRate == 0) {
    if (kilobytes.IsZero())
      throw EInvalidOp();
    throw EZeroDivide();
  }
  // 100 GB at a rate of 500 gives 200000 s, or 55.56 h: 2 days and 7.6 h, with a 5% margin of 2.8
  // h. Each store to double rounds, so merging steps could change the result.
  const double seconds = StoreDouble(kilobytes / Extended(plan.DataRate));
  const double hours = StoreDouble(Extended(seconds) * kOneOver3600);
  const double days = StoreDouble(Extended(hours) * kOneOver24);
  const double margin = StoreDouble(Extended(hours) * Extended(MarginFactor(settings)));
  const std::int32_t wholeDays = TruncToInt32(days);
  const auto dayHours = static_cast<std::int32_t>(24u * static_cast<std::uint32_t>(wholeDays));
  const double remainingHours = StoreDouble(Extended(hours) - Extended(dayHours));

  TStorageResult result;
  result.DaysText = FormatInteger(wholeDays);
  result.HoursText = FormatGeneral(RoundToDigits(remainingHours, -1), decimalSeparator);
  result.DiskLabel = "GB(s)";
  result.MarginText = MarginText(margin, decimalSeparator);
  result.HoursLabel = "Hr(s) [+/- " + result.MarginText + " Hr(s)]";
  return result;
}

TStorageResult ComputeDiskSize(const TRecordSettings &settings, const TRatePlan &plan,
                               DecimalSeparator decimalSeparator) {
  if (settings.Days < 0) {
    throw NegativeDaysError(FormatGeneral(settings.Days, decimalSeparator));
  }
  const Extended recordHours =
      Extended(settings.Days) * Extended(kHoursPerDay) + Extended(std::int32_t{settings.Hours});
  const Extended product =
      Extended(plan.DataRate) * recordHours * Extended(kSecondsPerHour) * kGigabytesPerKilobyte;
  if (product.IsNaN() && !std::isnan(settings.Days))
    throw EInvalidOp(); // 0 x infinity
  const double size = StoreDouble(product);
  const double margin = StoreDouble(Extended(size) * Extended(MarginFactor(settings)));

  TStorageResult result;
  // The limit is tested first, so a huge size is never converted to an integer. One day at a rate
  // of 500 is 43.2 GB, shown as 43; exactly 30000000 is still shown as a number.
  result.DiskText = size > kSizeThreshold ? "> 30000000" : FormatInteger(TruncToInt32(size));
  result.HoursLabel = "Hr(s)";
  result.MarginText = MarginText(margin, decimalSeparator);
  result.DiskLabel = "GB(s) [+/- " + result.MarginText + " GB(s)]";
  return result;
}

} // namespace calc
