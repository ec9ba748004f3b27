/*
 * Works out recording rates from a settings record in two stages. The first counts the cameras by
 * mode, picks the normal or alarm figures, applies the caps for the TV standard and sums video and
 * audio into a data rate. The second spreads the resulting total over the cameras, using the mode
 * counts of the first, so both must be given the same settings.
 */
#include "tests/reference/reference_plan.h"

namespace reference {
namespace {

// Kilobytes per image by quality (rows) for firmware 1.44A and 1.53A & Up.
constexpr std::uint32_t kImageSize[4][2] = {{40, 40}, {32, 28}, {24, 16}, {16, 11}};
constexpr std::uint32_t kSamplingFigure[3] = {8, 22, 44};

bool IsPal(const calc::TRecordSettings &s) { return static_cast<int>(s.TvStandard) != 0; }
std::uint32_t SingleCap(const calc::TRecordSettings &s) { return IsPal(s) ? 25 : 30; }
std::uint32_t SystemCapOf(const calc::TRecordSettings &s) { return IsPal(s) ? 50 : 60; }

// A mode only counts while that camera's alarm is active; otherwise the camera is treated as mode
// 0, whatever is set.
int ModeOf(const calc::TCameraSetting &camera) {
  return camera.AlarmActive ? static_cast<int>(camera.Mode) : 0;
}

// Dividing in long double before storing keeps the quotient's rounding to double as a separate
// last step.
double Quotient(long double a, long double b) { return static_cast<double>(a / b); }

} // namespace

int ReferenceCamerasInUse(const calc::TRecordSettings &s) {
  return s.CameraCount < 0                   ? 0
         : s.CameraCount > calc::kMaxCameras ? calc::kMaxCameras
                                             : s.CameraCount;
}

ReferencePlan ReferenceRatePlan(const calc::TRecordSettings &s) {
  ReferencePlan p;
  const int cameras = ReferenceCamerasInUse(s);
  for (int i = 0; i < cameras; ++i) {
    p.alarmInEffect = p.alarmInEffect || s.Cameras[i].AlarmActive;
    switch (ModeOf(s.Cameras[i])) {
    case 3:
      ++p.exclusive;
      break;
    case 2:
      ++p.interleaved;
      break;
    case 1:
      ++p.doubled;
      break;
    default:
      ++p.other;
      break;
    }
  }

  std::uint32_t rate = p.alarmInEffect ? s.AlarmRecordRate : s.NormalRecordRate;
  // One camera, or one exclusive camera during an alarm, cannot go beyond the single cap of 25 or
  // 30.
  const bool clampToSingle = cameras == 1 || (p.alarmInEffect && p.exclusive == 1);
  if (clampToSingle && rate > SingleCap(s))
    rate = SingleCap(s);
  // Several exclusive cameras add their rates up to the system cap: three at 20 make 60, which PAL
  // cuts to 50.
  if (p.alarmInEffect && cameras != 1 && p.exclusive >= 2) {
    rate = rate * static_cast<std::uint32_t>(p.exclusive);
    if (rate > SystemCapOf(s))
      rate = SystemCapOf(s);
  }
  p.totalRate = rate;

  const int quality =
      static_cast<int>(p.alarmInEffect ? s.AlarmRecordQuality : s.NormalRecordQuality);
  const int firmware = static_cast<int>(s.Version) == 0 ? 0 : 1;
  p.imageSize = quality >= 0 && quality < 4 ? kImageSize[quality][firmware] : 0;

  if (s.AudioEnabled) {
    const int mode = static_cast<int>(s.AudioMode), sampling = static_cast<int>(s.SamplingRate);
    const std::uint32_t channels = mode == 0 ? 2 : mode == 1 ? 1 : 0;
    p.audioRate = channels * (sampling >= 0 && sampling < 3 ? kSamplingFigure[sampling] : 0);
  }
  // With rate 30, quality 1, a non-zero version and no audio this is 30 x 28 = 840.
  p.dataRate = p.audioRate + p.totalRate * p.imageSize;
  return p;
}

// The alarm quality decides here even when no alarm is in effect.
double ReferenceMarginFactor(const calc::TRecordSettings &s) {
  const bool basicOnNewFirmware =
      static_cast<int>(s.Version) != 0 && static_cast<int>(s.AlarmRecordQuality) == 3;
  return basicOnNewFirmware ? 0.2 : 0.05;
}

std::vector<double> ReferenceCameraRates(const calc::TRecordSettings &s,
                                         const ReferencePlan &plan) {
  const int cameras = ReferenceCamerasInUse(s);
  std::vector<double> rates(static_cast<std::size_t>(cameras), 0.0);
  const std::uint32_t total = plan.totalRate;

  if (cameras == 1) {
    rates[0] = total;
    return rates;
  }
  // Exclusive cameras take everything and the others stay at 0. The rate starts again from the
  // alarm setting, not the total: three at 30 exceed the cap of 60, so each gets 20.
  if (plan.exclusive > 0) {
    const std::uint32_t r = s.AlarmRecordRate;
    const auto n = static_cast<std::uint32_t>(plan.exclusive);
    double each = r;
    if (n == 1 && r >= SingleCap(s))
      each = SingleCap(s);
    if (n > 1 && r * n > SystemCapOf(s))
      each = Quotient(SystemCapOf(s), n);
    for (int i = 0; i < cameras; ++i)
      if (ModeOf(s.Cameras[i]) == 3)
        rates[i] = each;
    return rates;
  }
  // With no other cameras left to feed, the total is split without the extra share used below.
  if (plan.interleaved > 0 && plan.interleaved == cameras) {
    for (double &rate : rates)
      rate = Quotient(total, plan.interleaved);
    return rates;
  }
  // The cameras that are not interleaved together get one share, as if they were one more
  // interleaved camera. With total 30, two interleaved, one doubled and one other, the share is
  // 10; the pool of 10 splits by weight 3 into 6.67 and 3.33.
  const double share = plan.interleaved > 0 ? Quotient(total, plan.interleaved + 1) : 0.0;
  const double pool = plan.interleaved > 0 ? share : static_cast<double>(total);
  const int weight = 2 * plan.doubled + plan.other;
  // The weight is 0 here only when no camera is in use, and the test avoids dividing by it.
  const double unit = weight > 0 ? Quotient(pool, weight) : 0.0;
  for (int i = 0; i < cameras; ++i) {
    switch (ModeOf(s.Cameras[i])) {
    case 2:
      rates[i] = share;
      break;
    case 1:
      rates[i] = static_cast<double>(2 * static_cast<long double>(unit));
      break;
    default:
      rates[i] = unit;
      break;
    }
  }
  return rates;
}

} // namespace reference
