#pragma once
// From the recorder's settings to the total rate, image size, audio rate and
// data rate every result is derived from.

#include "calc/settings.h"

namespace calc {

// Single-camera and system caps of the video standard (any value but NTSC is
// PAL).
std::uint32_t SingleCameraCap(TTvStandard standard);
std::uint32_t SystemCap(TTvStandard standard);

// Number of camera entries read: CameraCount kept within 0..16.
int CamerasInUse(const TRecordSettings &settings);

TAlarmCensus CountAlarmModes(const TRecordSettings &settings);
TRatePlan ComputeRatePlan(const TRecordSettings &settings);

} // namespace calc
