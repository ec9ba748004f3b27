// Time of one Calculate through the web page's contract (web/page_contract.h)
// natively: the request read from JSON or, as the page passes it, from
// NUL-separated pairs, the calculation and the window's texts by control name; beside it the plan
// the page asks for on Copy, Print and Download JSON (text, HTML and JSON). The same requests as
// bench/web/contract_bench.mjs times in the WebAssembly module under Node and
// bench/web/page_bench.mjs in the browsers, on bench/calc_bench.cpp's
// settings, so they stand side by side.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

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

// One Calculate of the request, in whichever form it comes.
void TimeCalculate(benchmark::State &state, const std::string &request) {
  if (!web::Calculate(request).Ok)
    state.SkipWithError("the benchmark's request failed");
  for (auto _ : state) {
    web::TCalculateAnswer answer = web::Calculate(request);
    benchmark::DoNotOptimize(answer);
  }
}

void BM_Calculate(benchmark::State &state, int cameras, bool recordTime) {
  TimeCalculate(state, Request(cameras, recordTime));
}

// The same request as the page passes it: NUL, then each member's name and
// value, each followed by NUL.
std::string Pairs(int cameras, bool recordTime) {
  const nlohmann::json members = nlohmann::json::parse(Request(cameras, recordTime));
  std::string pairs(1, '\0');
  for (auto member = members.begin(); member != members.end(); ++member)
    pairs.append(member.key()).append(1, '\0').append(member->get<std::string>()).append(1, '\0');
  return pairs;
}

void BM_CalculatePairs(benchmark::State &state, int cameras, bool recordTime) {
  TimeCalculate(state, Pairs(cameras, recordTime));
}

void BM_Plan(benchmark::State &state, int cameras, bool recordTime) {
  const std::string request = Request(cameras, recordTime);
  for (auto _ : state) {
    std::string response = web::Plan(request, "2026-01-31");
    benchmark::DoNotOptimize(response);
  }
}

} // namespace

BENCHMARK_CAPTURE(BM_Calculate, RecordTime_1Camera, 1, true);
BENCHMARK_CAPTURE(BM_Calculate, RecordTime_16Cameras, 16, true);
BENCHMARK_CAPTURE(BM_Calculate, DiskSize_1Camera, 1, false);
BENCHMARK_CAPTURE(BM_Calculate, DiskSize_16Cameras, 16, false);
BENCHMARK_CAPTURE(BM_CalculatePairs, RecordTime_1Camera, 1, true);
BENCHMARK_CAPTURE(BM_CalculatePairs, RecordTime_16Cameras, 16, true);
BENCHMARK_CAPTURE(BM_CalculatePairs, DiskSize_1Camera, 1, false);
BENCHMARK_CAPTURE(BM_CalculatePairs, DiskSize_16Cameras, 16, false);
BENCHMARK_CAPTURE(BM_Plan, RecordTime_16Cameras, 16, true);
BENCHMARK_CAPTURE(BM_Plan, DiskSize_16Cameras, 16, false);

BENCHMARK_MAIN();
