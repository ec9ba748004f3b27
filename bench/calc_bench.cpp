// Time of one whole calculation as a press of "Calculate" runs it: rate plan,
// record time or disk size with its margin, per-camera allocation and every
// text, for one camera and for sixteen.

#include <benchmark/benchmark.h>

#include "calc/recording.h"

namespace {

calc::TRecordSettings Settings(int cameras, calc::TCalcTarget target) {
  calc::TRecordSettings s;
  s.CameraCount = cameras;
  // Sixteen cameras in a mix of alarm modes, so that the allocation shares
  // the rate between interleaved, double and ordinary cameras.
  const calc::TCameraSetting pattern[] = {{true, calc::amInterleaved},
                                          {true, calc::amDouble},
                                          {false, calc::amInterleaved},
                                          {true, calc::amNormal}};
  for (int i = 0; i < cameras; ++i) s.Cameras[i] = pattern[i % 4];
  s.AudioEnabled = true;
  s.AudioMode = calc::auStereo;
  s.SamplingRate = calc::sr44K;
  s.Target = target;
  s.DiskSizeGB = 4321;
  s.Days = 32;
  s.Hours = 7;
  return s;
}

void BM_Calculate(benchmark::State &state, int cameras,
                  calc::TCalcTarget target) {
  const calc::TRecordSettings settings = Settings(cameras, target);
  for (auto _ : state) {
    calc::TCalculation result = calc::Calculate(settings);
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK_CAPTURE(BM_Calculate, RecordTime_1Camera, 1, calc::ctRecordTime);
BENCHMARK_CAPTURE(BM_Calculate, RecordTime_16Cameras, 16, calc::ctRecordTime);
BENCHMARK_CAPTURE(BM_Calculate, DiskSize_1Camera, 1, calc::ctHddSize);
BENCHMARK_CAPTURE(BM_Calculate, DiskSize_16Cameras, 16, calc::ctHddSize);

} // namespace

int main(int argc, char **argv) {
  calc::EnsureFloatEnvironment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
