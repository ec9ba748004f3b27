/*
 * Checks a batch's output line by line, parsing each line as JSON and aborting at the first broken
 * property. A line with an error may hold only its number and that error; any other goes to
 * CheckAnswer, which accepts two member lists. Key order counts, because the names are compared as
 * sequences.
 */
#include "fuzz/cli_check.h"

#include <vector>

#include "fuzz/fuzz_support.h"
#include "plan/plan_json.h"

namespace fuzz {
namespace {

std::vector<std::string> Keys(const plan::TJson &json) {
  std::vector<std::string> keys;
  for (const auto &[key, value] : json.items())
    keys.push_back(key);
  return keys;
}

void CheckAnswer(const plan::TJson &json) {
  const std::vector<std::string> keys = Keys(json);
  const std::vector<std::string> recordTime{"line", "days", "hours", "margin_hours", "cameras"};
  const std::vector<std::string> diskSize{"line", "disk_gb", "margin_gb", "cameras"};
  Require(keys == recordTime || keys == diskSize, [&] { return "partial answer: " + json.dump(); });
  // The key check above guarantees this member, which a lookup on a const object needs.
  const plan::TJson &cameras = json["cameras"];
  Require(cameras.is_array() && !cameras.empty() && cameras.size() <= 16,
          [&] { return "cameras: " + json.dump(); });
  int number = 0;
  for (const plan::TJson &camera : cameras) {
    // The keys are compared first so that the lookups after them find their members. Cameras must
    // be numbered 1, 2, 3 and so on without gaps.
    Require(Keys(camera) == std::vector<std::string>{"camera", "mode", "alarm", "ips"} &&
                camera["camera"] == ++number && camera["ips"].is_string() &&
                !camera["ips"].get<std::string>().empty(),
            [&] { return "camera row: " + json.dump(); });
  }
}

} // namespace

bool CheckBatchOutput(const std::string &out) {
  bool anyError = false;
  // Starting from 0 requires the first line number to be at least 1.
  long previousLine = 0;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    Require(end != std::string::npos, "the output ends inside a line");
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // refuses.
    const plan::TJson json = plan::TJson::parse(out.substr(start, end - start), nullptr, false);
    Require(json.is_object() && !json.empty() && json.begin().key() == "line" &&
                json["line"].is_number_integer(),
            [&] { return "not a row object: " + out.substr(start, end - start); });
    const long line = json["line"].get<long>();
    Require(line > previousLine, [&] { return "line numbers do not grow: " + json.dump(); });
    previousLine = line;
    if (json.contains("error")) {
      anyError = true;
      Require(json.size() == 2 && json["error"].is_string(),
              [&] { return "a failed row with output beside its error: " + json.dump(); });
    } else {
      CheckAnswer(json);
    }
    start = end + 1;
  }
  return anyError;
}

} // namespace fuzz
