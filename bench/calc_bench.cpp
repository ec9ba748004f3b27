// Time of one whole calculation as a press of "Calculate" runs it: rate plan,
// record time or disk size with its margin, per-camera allocation and every
// text, for one camera and for sixteen. Beside it, the time snprintf("%.15g")
// takes for the 18 numbers of a 16-camera result, as a yardstick.
//
// Where the build computes on the x87 unit, two more programs run the same
// cases on the integer model (see bench/CMakeLists.txt): calc_bench_soft with
// unsigned __int128 and calc_bench_soft_portable128 with the model's own
// 128-bit integer. Names begin with "x87/", "soft/" or "soft-portable128/".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/bench_settings.h"
#include "calc/recording.h"

#if RC_EXTENDED_X87
#define RC_BENCH_PATH "x87"
#elif !RC_NATIVE_UINT128
#define RC_BENCH_PATH "soft-portable128"
#else
#define RC_BENCH_PATH "soft"
#endif

namespace {

calc::TRecordSettings Settings(int cameras, calc::TCalcTarget target) {
  return bench::MixedCameras(cameras, target);
}

void BM_Calculate(benchmark::State &state, int cameras, calc::TCalcTarget target) {
  const calc::TRecordSettings settings = Settings(cameras, target);
  for (auto _ : state) {
    calc::TCalculation result = calc::Calculate(settings);
    benchmark::DoNotOptimize(result);
  }
}

// The 18 numbers a 16-camera disk-size result shows (size, margin and the
// camera rates), each formatted with snprintf("%.15g").
void BM_Snprintf18Numbers(benchmark::State &state) {
  const calc::TRecordSettings settings = Settings(16, calc::ctHddSize);
  const calc::TRatePlan plan = calc::ComputeRatePlan(settings);
  const calc::TCameraRates rates = calc::AllocateCameraRates(settings, plan);
  double numbers[18];
  numbers[0] = plan.DataRate * (settings.Days * 24 + settings.Hours) * 3600 * 0.000001;
  numbers[1] = numbers[0] * calc::MarginFactor(settings);
  for (int i = 0; i < 16; ++i)
    numbers[2 + i] = rates[static_cast<std::size_t>(i)];
  char text[32];
  for (auto _ : state) {
    for (double n : numbers) {
      benchmark::DoNotOptimize(n);
      std::snprintf(text, sizeof text, "%.15g", n);
      benchmark::DoNotOptimize(text);
    }
  }
}

void Register(const char *name, int cameras, calc::TCalcTarget target) {
  benchmark::RegisterBenchmark((std::string(RC_BENCH_PATH "/Calculate/") + name).c_str(),
                               BM_Calculate, cameras, target);
}

const bool kRegistered = [] {
  Register("RecordTime_1Camera", 1, calc::ctRecordTime);
  Register("RecordTime_16Cameras", 16, calc::ctRecordTime);
  Register("DiskSize_1Camera", 1, calc::ctHddSize);
  Register("DiskSize_16Cameras", 16, calc::ctHddSize);
  benchmark::RegisterBenchmark("snprintf/18Numbers", BM_Snprintf18Numbers);
  return true;
}();

} // namespace

int main(int argc, char **argv) {
  calc::EnsureFloatEnvironment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
