#pragma once
// The settings record that crosses from the window into the calculation.
// Enumerations are unscoped with a fixed underlying type so that any ordinal,
// also one outside the list (no entry selected), is carried through unchanged.
// Ordinals equal the positions of the entries in the window's lists.

#include <array>
#include <cstdint>

namespace calc {

enum TFirmwareVersion : int { fv144A, fv153AUp };
enum TTvStandard : int { tsNTSC, tsPAL };
enum TAudioMode : int { auStereo, auMono };
enum TSamplingRate : int { sr8K, sr22K, sr44K };
enum TRecordQuality : int { rqBest, rqHigh, rqStandard, rqBasic };
enum TAlarmRecordMode : int { amNormal, amDouble, amInterleaved, amExclusive };
enum TCalcTarget : int { ctRecordTime, ctHddSize };

inline constexpr int kMaxCameras = 16;

// The record rates (images per second) a video standard offers, 1 to Top,
// and the two it starts with: choosing the standard selects them again.
struct TStandardRates {
  int Top;
  int NormalRecordRate;
  int AlarmRecordRate;
};
inline constexpr TStandardRates kNtscRates{60, 30, 60};
inline constexpr TStandardRates kPalRates{50, 25, 50};
constexpr TStandardRates StandardRates(TTvStandard standard) {
  return standard == tsNTSC ? kNtscRates : kPalRates;
}

struct TCameraSetting {
  bool AlarmActive = false;
  TAlarmRecordMode Mode = amInterleaved; // any value but 1, 2, 3 acts as NORMAL
};

// Default values are the window's starting state.
struct TRecordSettings {
  TFirmwareVersion Version = fv153AUp;
  TTvStandard TvStandard = tsNTSC;
  bool AudioEnabled = false;
  TAudioMode AudioMode = auMono;
  TSamplingRate SamplingRate = sr22K;
  int CameraCount = 1;                                          // 1..16
  std::uint32_t NormalRecordRate = kNtscRates.NormalRecordRate; // 0 when no entry is selected
  TRecordQuality NormalRecordQuality = rqHigh;
  std::uint32_t AlarmRecordRate = kNtscRates.AlarmRecordRate;
  TRecordQuality AlarmRecordQuality = rqHigh; // also selects the error margin
  std::array<TCameraSetting, kMaxCameras> Cameras{};
  TCalcTarget Target = ctRecordTime;
  std::int32_t DiskSizeGB = 10; // read for ctRecordTime only
  double Days = 1;              // read for ctHddSize only
  int Hours = 0;                // read for ctHddSize only
};

// Counts of the cameras in use by alarm record mode; they add up to the
// number of cameras in use.
struct TAlarmCensus {
  int Exclusive = 0;
  int Interleaved = 0;
  int Double = 0;
  int Other = 0;
};

struct TRatePlan {
  TAlarmCensus Census;
  bool AlarmInEffect = false;
  std::uint32_t TotalRate = 0; // images per second over all cameras
  std::uint32_t ImageSize = 0; // kilobytes per image
  std::uint32_t AudioRate = 0; // kilobytes per second
  std::uint32_t DataRate = 0;  // kilobytes per second
};

} // namespace calc
