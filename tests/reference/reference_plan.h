#pragma once
// A second, plain reading of the recorder's rules (data rate, margin factor
// and per-camera rates), written apart from the calculation so that the
// calculation fuzz target can compare the two on any settings record.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/settings.h"

namespace reference {

struct ReferencePlan {
  int exclusive = 0, interleaved = 0, doubled = 0, other = 0;
  bool alarmInEffect = false;
  std::uint32_t totalRate = 0, imageSize = 0, audioRate = 0, dataRate = 0;
};

// Camera entries read: the camera count kept within 0..16.
int ReferenceCamerasInUse(const calc::TRecordSettings &s);

ReferencePlan ReferenceRatePlan(const calc::TRecordSettings &s);

double ReferenceMarginFactor(const calc::TRecordSettings &s);

// Images per second of each camera in use, each quotient stored as a double.
std::vector<double> ReferenceCameraRates(const calc::TRecordSettings &s, const ReferencePlan &plan);

} // namespace reference
