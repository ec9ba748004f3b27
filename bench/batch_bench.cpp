// A batch of 10 000 plans through the command line's batch path (CSV read,
// options checked, calculation, plan, JSON line written) against one
// calc::Calculate of the same kind of settings: what reading and writing
// cost beside the calculation. Each row's line goes to the writer as it is
// made, and nothing of it is kept. Report time per plan with
// --benchmark_counters_tabular=true (items_per_second is plans per second).

#include <benchmark/benchmark.h>

#include <string>

#include "calc/float_environment.h"
#include "calc/recording.h"
#include "cli/batch.h"

namespace {

constexpr int kPlans = 10000;

// Four cameras with alarms, record time and disk size in turn, the disk and
// day texts varying from row to row.
std::string BatchCsv() {
  std::string csv = "standard,cameras,alarm,modes,alarm-quality,disk,days,hours\n";
  for (int i = 0; i < kPlans; ++i) {
    const std::string standard = i % 3 == 0 ? "PAL" : "NTSC";
    csv += standard + ",4,\"1,2,4\",\"INTERLEAVED,DOUBLE,INTERLEAVED,NORMAL\",High,";
    if (i % 2 == 0)
      csv += std::to_string(10 + i) + ",,\n";
    else
      csv += "," + std::to_string(1 + i % 400) + "." + std::to_string(i % 10) + "," +
             std::to_string(i % 24) + "\n";
  }
  return csv;
}

void BM_BatchOf10000Plans(benchmark::State &state) {
  calc::EnsureFloatEnvironment();
  const std::string csv = BatchCsv();
  for (auto _ : state) {
    cli::TTextInput input(csv);
    std::size_t written = 0;
    const cli::TBatchEnd end = cli::RunBatch(input, {}, [&written](std::string_view line) {
      written += line.size();
      return 0;
    });
    benchmark::DoNotOptimize(written);
    if (end.AnyRowFailed)
      state.SkipWithError("a row failed");
  }
  state.SetItemsProcessed(state.iterations() * kPlans);
  state.counters["per_plan"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPlans,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchOf10000Plans)->Unit(benchmark::kMillisecond);

void BM_OneCalculate(benchmark::State &state) {
  calc::EnsureFloatEnvironment();
  calc::TRecordSettings s;
  s.CameraCount = 4;
  s.Cameras[0] = {true, calc::amInterleaved};
  s.Cameras[1] = {true, calc::amDouble};
  s.Cameras[3] = {true, calc::amNormal};
  int i = 0;
  for (auto _ : state) {
    s.Target = i % 2 == 0 ? calc::ctRecordTime : calc::ctHddSize;
    s.DiskSizeGB = 10 + i;
    s.Days = 1 + i % 400;
    ++i;
    benchmark::DoNotOptimize(calc::Calculate(s));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneCalculate)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
