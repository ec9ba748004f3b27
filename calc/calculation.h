#pragma once
// One whole calculation, as the Calculate command runs it: every text is
// produced before any is shown, so a failure leaves nothing half-written.

#include <string>
#include <vector>

#include "calc/camera_rates.h"
#include "calc/storage.h"

namespace calc {

struct TCalculation {
  TRatePlan Plan;
  TStorageResult Storage;
  TCameraRates CameraRates;                 // one per camera in use
  std::vector<std::string> CameraRateTexts; // the same rates as the window shows them
};

TCalculation Calculate(const TRecordSettings &settings, DecimalSeparator decimalSeparator = {});

} // namespace calc
