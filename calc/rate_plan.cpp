/*
 * Turns a settings record into a rate plan by pure computation, with no state kept between calls.
 * ComputeRatePlan first takes the census of alarm modes, since the number of exclusive cameras
 * decides how the alarm rate is scaled and capped. One active alarm among the cameras in use
 * switches both rate and quality from the normal to the alarm settings. Ordinals outside the lists
 * yield 0 for image size or audio rate instead of failing.
 */
#include "calc/rate_plan.h"

#include <algorithm>

namespace calc {
namespace {

std::uint32_t Clamp(std::uint32_t value, std::uint32_t cap) { return value > cap ? cap : value; }

std::uint32_t ImageSizeOf(TFirmwareVersion version, TRecordQuality quality) {
  const bool early = version == fv144A;
  switch (quality) {
  case rqBest:
    return 40;
  case rqHigh:
    return early ? 32 : 28;
  case rqStandard:
    return early ? 24 : 16;
  case rqBasic:
    return early ? 16 : 11;
  default:
    return 0;
  }
}

std::uint32_t AudioRateOf(const TRecordSettings &s) {
  if (!s.AudioEnabled)
    return 0;
  const std::uint32_t channels = s.AudioMode == auStereo ? 2 : s.AudioMode == auMono ? 1 : 0;
  std::uint32_t sampling = 0;
  switch (s.SamplingRate) {
  case sr8K:
    sampling = 8;
    break;
  case sr22K:
    sampling = 22;
    break;
  case sr44K:
    sampling = 44;
    break;
  default:
    break;
  }
  return channels * sampling;
}

} // namespace

std::uint32_t SingleCameraCap(TTvStandard standard) { return standard == tsNTSC ? 30 : 25; }
std::uint32_t SystemCap(TTvStandard standard) { return standard == tsNTSC ? 60 : 50; }

int CamerasInUse(const TRecordSettings &settings) {
  // Keeps loops over Cameras inside its 16 entries, and a negative count reads none.
  return std::clamp(settings.CameraCount, 0, kMaxCameras);
}

TAlarmCensus CountAlarmModes(const TRecordSettings &settings) {
  TAlarmCensus census;
  for (int i = 0; i < CamerasInUse(settings); ++i) {
    const TCameraSetting &camera = settings.Cameras[i];
    // An inactive camera counts as Other whatever its mode, so Exclusive holds active alarms only.
    if (!camera.AlarmActive) {
      ++census.Other;
    } else if (camera.Mode == amExclusive) {
      ++census.Exclusive;
    } else if (camera.Mode == amInterleaved) {
      ++census.Interleaved;
    } else if (camera.Mode == amDouble) {
      ++census.Double;
    } else {
      ++census.Other;
    }
  }
  return census;
}

TRatePlan ComputeRatePlan(const TRecordSettings &settings) {
  TRatePlan plan;
  plan.Census = CountAlarmModes(settings);
  const int inUse = CamerasInUse(settings);
  plan.AlarmInEffect = std::any_of(settings.Cameras.begin(), settings.Cameras.begin() + inUse,
                                   [](const TCameraSetting &c) { return c.AlarmActive; });

  const std::uint32_t single = SingleCameraCap(settings.TvStandard);
  const std::uint32_t system = SystemCap(settings.TvStandard);
  if (plan.AlarmInEffect) {
    std::uint32_t rate = settings.AlarmRecordRate;
    const auto exclusive = static_cast<std::uint32_t>(plan.Census.Exclusive);
    // With no exclusive camera and a count other than 1, neither branch applies and the alarm rate
    // passes unchanged.
    if (settings.CameraCount == 1 || exclusive == 1) {
      rate = Clamp(rate, single);
    } else if (exclusive >= 2) {
      // On NTSC, two exclusive cameras at 20 give 40, while four give 80, cut to 60.
      rate *= exclusive; // 32-bit arithmetic, wrapping as the recorder's does
      if (rate > system)
        rate = system;
    }
    plan.TotalRate = rate;
  } else {
    plan.TotalRate = settings.CameraCount == 1 ? Clamp(settings.NormalRecordRate, single)
                                               : settings.NormalRecordRate;
  }

  const TRecordQuality quality =
      plan.AlarmInEffect ? settings.AlarmRecordQuality : settings.NormalRecordQuality;
  plan.ImageSize = ImageSizeOf(settings.Version, quality);
  plan.AudioRate = AudioRateOf(settings);
  // The starting settings give 0 + 30 * 28 = 840.
  plan.DataRate = plan.AudioRate + plan.TotalRate * plan.ImageSize;
  return plan;
}

} // namespace calc
