/*
 * Splits the plan's total rate over the cameras in use, choosing the rule by the camera count and
 * the alarm census, and formats a single rate for display. Quotients are taken in extended
 * precision but stored as doubles, so later steps start from the rounded value.
 */
#include "calc/camera_rates.h"

#include "calc/number_text.h"
#include "calc/rate_plan.h"

namespace calc {
namespace {

bool IsActiveIn(const TCameraSetting &camera, TAlarmRecordMode mode) {
  return camera.AlarmActive && camera.Mode == mode;
}

// Quotient in extended precision, stored as a double.
double Share(Extended dividend, Extended divisor) { return StoreDouble(dividend / divisor); }

} // namespace

TCameraRates AllocateCameraRates(const TRecordSettings &settings, const TRatePlan &plan) {
  const int count = CamerasInUse(settings);
  TCameraRates rates(static_cast<size_t>(count), 0.0);
  if (count == 0)
    return rates;
  const std::uint32_t total = plan.TotalRate;
  const TAlarmCensus &census = plan.Census;

  if (settings.CameraCount == 1) {
    rates[0] = total;
  } else if (census.Exclusive > 0) {
    const std::uint32_t r = settings.AlarmRecordRate;
    const auto exclusive = static_cast<std::uint32_t>(census.Exclusive);
    double x;
    if (exclusive == 1) {
      const std::uint32_t single = SingleCameraCap(settings.TvStandard);
      x = r >= single ? single : r;
    } else {
      const std::uint32_t system = SystemCap(settings.TvStandard);
      // The cap applies to the sum: were it 50, three cameras at r = 20 would ask for 60 and get
      // 50/3 each, while at r = 10 each keeps 10.
      x = r * exclusive > system ? Share(system, exclusive) : r;
    }
    for (int i = 0; i < count; ++i) {
      if (IsActiveIn(settings.Cameras[i], amExclusive))
        rates[i] = x;
    }
  } else if (census.Interleaved > 0 && census.Interleaved == count) {
    const double each = Share(total, census.Interleaved);
    for (double &rate : rates)
      rate = each;
  } else {
    double pool = total;
    double share = 0;
    if (census.Interleaved > 0) {
      // The other cameras together count as one more interleaved camera: a total of 100 with three
      // interleaved gives each 25 and leaves a pool of 25.
      share = Share(total, census.Interleaved + 1);
      pool = share;
    }
    const int weight = 2 * census.Double + census.Other;
    double unit = 0;
    double doubleRate = 0;
    if (census.Double > 0 || census.Other > 0) {
      // A double camera weighs two units: a pool of 25 with one double and three others gives
      // weight 5, unit 5 and double rate 10.
      unit = Share(pool, weight);
      doubleRate = StoreDouble(Extended(2) * Extended(unit));
    }
    for (int i = 0; i < count; ++i) {
      const TCameraSetting &camera = settings.Cameras[i];
      if (IsActiveIn(camera, amInterleaved)) {
        rates[i] = share;
      } else if (IsActiveIn(camera, amDouble)) {
        rates[i] = doubleRate;
      } else {
        rates[i] = unit;
      }
    }
  }
  return rates;
}

std::string FormatCameraRate(double rate, DecimalSeparator decimalSeparator) {
  return FormatGeneral(RoundToDigits(rate, -2), decimalSeparator);
}

} // namespace calc
