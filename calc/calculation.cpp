/*
 * Computes the rate plan first, since the storage figure and the camera rates both read it, then
 * formats the rates in order, so that a rate and its text share one index.
 */
#include "calc/calculation.h"

#include "calc/rate_plan.h"

namespace calc {

TCalculation Calculate(const TRecordSettings &settings, DecimalSeparator decimalSeparator) {
  TCalculation result;
  result.Plan = ComputeRatePlan(settings);
  result.Storage = settings.Target == ctRecordTime
                       ? ComputeRecordTime(settings, result.Plan, decimalSeparator)
                       : ComputeDiskSize(settings, result.Plan, decimalSeparator);
  result.CameraRates = AllocateCameraRates(settings, result.Plan);
  result.CameraRateTexts.reserve(result.CameraRates.size());
  for (double rate : result.CameraRates)
    result.CameraRateTexts.push_back(FormatCameraRate(rate, decimalSeparator));
  return result;
}

} // namespace calc
