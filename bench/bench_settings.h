#pragma once
// The settings the calculation's benchmarks time: sixteen cameras (or the
// first `cameras` of them) in a mix of alarm modes, so that the allocation
// shares the rate between interleaved, double and ordinary cameras, with
// stereo audio. None records EXCLUSIVE, so no cap holds the record rate.

#include "calc/settings.h"

namespace bench {

inline calc::TRecordSettings MixedCameras(int cameras, calc::TCalcTarget target) {
  calc::TRecordSettings s;
  s.CameraCount = cameras;
  const calc::TCameraSetting pattern[] = {{true, calc::amInterleaved},
                                          {true, calc::amDouble},
                                          {false, calc::amInterleaved},
                                          {true, calc::amNormal}};
  for (int i = 0; i < cameras; ++i)
    s.Cameras[i] = pattern[i % 4];
  s.AudioEnabled = true;
  s.AudioMode = calc::auStereo;
  s.SamplingRate = calc::sr44K;
  s.Target = target;
  s.DiskSizeGB = 4321;
  s.Days = 32;
  s.Hours = 7;
  return s;
}

} // namespace bench
