#include "calc/calculation.h"

#include "calc/rate_plan.h"

namespace calc {

TCalculation Calculate(const TRecordSettings &settings, DecimalSeparator decimalSeparator) {
  TCalculation result;
  result.Plan = ComputeRatePlan(settings);
  result.Storage = settings.Target == ctRecordTime
                       ? ComputeRecordTime(settings, result.Plan, decimalSeparator)
                       : ComputeDiskSize(settings, result.Plan, decimalSeparator);
  const TCameraRates rates = AllocateCameraRates(settings, result.Plan);
  result.CameraRateTexts.reserve(rates.size());
  for (double rate : rates)
    result.CameraRateTexts.push_back(FormatCameraRate(rate, decimalSeparator));
  return result;
}

} // namespace calc
