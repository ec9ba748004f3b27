#pragma once
// Images per second each camera in use gets out of the recorder's total.

#include <string>
#include <vector>

#include "calc/decimal_separator.h"
#include "calc/settings.h"

namespace calc {

// One rate per camera in use, in camera order.
using TCameraRates = std::vector<double>;

TCameraRates AllocateCameraRates(const TRecordSettings &settings, const TRatePlan &plan);

// The text shown for one camera: the rate rounded to two decimals.
std::string FormatCameraRate(double rate, DecimalSeparator decimalSeparator = {});

} // namespace calc
