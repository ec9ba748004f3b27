// A whole comparison (every rate of NTSC and every quality: 60 x 4 = 240
// calculations, the most there are, with the need judged and the best
// found) against one calc::Calculate of the same settings: the settings
// calc_bench times (sixteen cameras in a mix of alarm modes, audio on), for
// both questions, and four of those cameras. None records EXCLUSIVE, so no
// cap merges rates into one row and each of the 240 cells is a calculation;
// with the first camera alone the recorder holds it to 30 IPS, and the
// rates from 30 up are one row (30 rows, 120 calculations).
// The goal is each comparison within 300 times the one calculation of its
// settings: compare the CPU times (the machine's other load stretches the
// wall-clock ones).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_settings.h"
#include "calc/float_environment.h"
#include "calc/rate_plan.h"
#include "calc/recording.h"
#include "plan/compare.h"
#include "plan/render_compare.h"

namespace {

// The need the window's dialog offers first, or one for the disk size.
plan::TNeed NeedFor(calc::TCalcTarget target) {
  if (target == calc::ctRecordTime)
    return {plan::TNeedKind::AtLeastTime, 30, 0, 0};
  return {plan::TNeedKind::AtMostDisk, 0, 0, 2000};
}

void BM_OneCalculate(benchmark::State &state, calc::TRecordSettings s) {
  calc::EnsureFloatEnvironment();
  for (auto _ : state) {
    calc::TCalculation c = calc::Calculate(s, '.');
    benchmark::DoNotOptimize(c);
  }
}

void BM_Compare(benchmark::State &state, calc::TRecordSettings s, std::size_t rows) {
  calc::EnsureFloatEnvironment();
  const plan::TNeed need = NeedFor(s.Target);
  for (auto _ : state) {
    plan::TComparison c = plan::Compare(s, '.', need);
    benchmark::DoNotOptimize(c);
    if (c.Rows.size() != rows)
      state.SkipWithError("not the rows expected");
  }
}

// The floor under a comparison: the same calculations, every rate of the
// standard at every quality, alone (for the settings here, which have no
// cap, exactly the comparison's cells).
void BM_EveryCellAlone(benchmark::State &state, calc::TRecordSettings s) {
  calc::EnsureFloatEnvironment();
  const bool alarmPair = calc::ComputeRatePlan(s).AlarmInEffect;
  const auto top = static_cast<std::uint32_t>(calc::StandardRates(s.TvStandard).Top);
  for (auto _ : state) {
    for (std::uint32_t rate = 1; rate <= top; ++rate)
      for (int quality = 0; quality < 4; ++quality) {
        calc::TCalculation c = calc::Calculate(
            plan::WithPair(s, alarmPair, rate, static_cast<calc::TRecordQuality>(quality)), '.');
        benchmark::DoNotOptimize(c);
      }
  }
}

// The comparison with its text and JSON, as the command line writes it.
void BM_CompareAndRender(benchmark::State &state, calc::TRecordSettings s) {
  calc::EnsureFloatEnvironment();
  const plan::TNeed need = NeedFor(s.Target);
  for (auto _ : state) {
    const plan::TComparison c = plan::Compare(s, '.', need);
    std::string text = plan::RenderCompareText(c);
    std::string json = plan::RenderCompareJson(c);
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(json.data());
  }
}

void Register(const std::string &name, const calc::TRecordSettings &s, std::size_t rows = 60) {
  benchmark::RegisterBenchmark(("OneCalculate/" + name).c_str(), BM_OneCalculate, s);
  benchmark::RegisterBenchmark(("Compare/" + name).c_str(), BM_Compare, s, rows)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("EveryCellAlone/" + name).c_str(), BM_EveryCellAlone, s)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("CompareAndRender/" + name).c_str(), BM_CompareAndRender, s)
      ->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
  Register("RecordTime_16Cameras", bench::MixedCameras(16, calc::ctRecordTime));
  Register("DiskSize_16Cameras", bench::MixedCameras(16, calc::ctHddSize));
  Register("RecordTime_4Cameras", bench::MixedCameras(4, calc::ctRecordTime));
  Register("RecordTime_1Camera", bench::MixedCameras(1, calc::ctRecordTime), 30);
  return true;
}();

} // namespace

BENCHMARK_MAIN();
