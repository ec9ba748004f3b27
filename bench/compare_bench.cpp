// A whole comparison (every rate of NTSC and every quality: 60 x 4 = 240
// calculations, the most there are, with the need judged and the best
// found) against one calc::Calculate of the same settings. The goal is the
// comparison within 300 times one calculation: compare the CPU times (the
// machine's other load stretches the wall-clock ones).

#include <benchmark/benchmark.h>

#include "calc/float_environment.h"
#include "calc/recording.h"
#include "plan/compare.h"
#include "plan/render_compare.h"

namespace {

// Four cameras with alarms and none EXCLUSIVE: no cap, so no two rates
// share a row and each of the 240 cells is a calculation.
calc::TRecordSettings FourCameras() {
  calc::TRecordSettings s;
  s.CameraCount = 4;
  s.Cameras[0] = {true, calc::amInterleaved};
  s.Cameras[1] = {true, calc::amDouble};
  s.Cameras[3] = {true, calc::amNormal};
  s.DiskSizeGB = 2000;
  return s;
}

void BM_OneCalculate(benchmark::State &state) {
  calc::EnsureFloatEnvironment();
  const calc::TRecordSettings s = FourCameras();
  for (auto _ : state) {
    calc::TCalculation c = calc::Calculate(s);
    benchmark::DoNotOptimize(c.Storage.DaysText.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneCalculate);

void BM_Compare(benchmark::State &state) {
  calc::EnsureFloatEnvironment();
  const calc::TRecordSettings s = FourCameras();
  const plan::TNeed need{plan::TNeedKind::AtLeastTime, 30, 0, 0};
  for (auto _ : state) {
    plan::TComparison c = plan::Compare(s, '.', need);
    benchmark::DoNotOptimize(c.Rows.data());
    if (c.Rows.size() != 60)
      state.SkipWithError("not 60 rows");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Compare)->Unit(benchmark::kMicrosecond);

// The comparison with its text and JSON, as the command line writes it.
void BM_CompareAndRender(benchmark::State &state) {
  calc::EnsureFloatEnvironment();
  const calc::TRecordSettings s = FourCameras();
  const plan::TNeed need{plan::TNeedKind::AtLeastTime, 30, 0, 0};
  for (auto _ : state) {
    const plan::TComparison c = plan::Compare(s, '.', need);
    std::string text = plan::RenderCompareText(c);
    std::string json = plan::RenderCompareJson(c);
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(json.data());
  }
}
BENCHMARK(BM_CompareAndRender)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
