// Time of one Calculate through the web page's contract (web/page_contract.h)
// natively: the request as JSON, the calculation, the plan's text, HTML and
// JSON, the answer as JSON. The same requests as bench/web/contract_bench.mjs
// times in the WebAssembly module under Node, on bench/calc_bench.cpp's
// settings, so the three stand side by side.

#include <benchmark/benchmark.h>

#include <string>

#include "web/page_contract.h"

namespace {

// Audio stereo 44K, the cameras in calc_bench's mix of alarm modes.
std::string Request(int cameras, bool recordTime) {
  static const char *const kModes[] = {"INTERLEAVED", "DOUBLE", "INTERLEAVED", "NORMAL"};
  std::string alarm, modes;
  for (int i = 0; i < cameras; ++i) {
    if (i % 4 != 2)
      alarm += (alarm.empty() ? "" : ",") + std::to_string(i + 1);
    modes += (i == 0 ? "" : ",") + std::string(kModes[i % 4]);
  }
  return R"({"audio":"stereo","sampling":"44K","cameras":")" + std::to_string(cameras) +
         R"(","alarm":")" + alarm + R"(","modes":")" + modes + "\"," +
         (recordTime ? R"("disk":"4321"})" : R"("days":"32","hours":"7"})");
}

void BM_Contract(benchmark::State &state, int cameras, bool recordTime) {
  const std::string request = Request(cameras, recordTime);
  for (auto _ : state) {
    std::string response = web::Calculate(request, "2026-01-31");
    benchmark::DoNotOptimize(response);
  }
}

} // namespace

BENCHMARK_CAPTURE(BM_Contract, RecordTime_1Camera, 1, true);
BENCHMARK_CAPTURE(BM_Contract, RecordTime_16Cameras, 16, true);
BENCHMARK_CAPTURE(BM_Contract, DiskSize_1Camera, 1, false);
BENCHMARK_CAPTURE(BM_Contract, DiskSize_16Cameras, 16, false);

BENCHMARK_MAIN();
