// The batch reader from any CSV text: no crash, no hang, whole rows only
// (a failed row is its "error" and nothing else), line numbers that grow, and
// the failure flag set exactly when a row failed.

#include <string>

#include "cli/batch.h"
#include "fuzz/cli_check.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  const std::string_view csv(reinterpret_cast<const char *>(data), size);
  cli::TTextInput input(csv);
  std::string out;
  cli::TBatchEnd end;
  try {
    end = cli::RunBatch(input, {}, [&out](std::string_view line) {
      out += line;
      return 0;
    });
  } catch (const cli::UsageError &) {
    fuzz::Require(out.empty(),
                  [&] { return "a header error after rows: " + fuzz::Printable(out); });
    return 0; // the header: nothing was written
  }
  const bool anyError = fuzz::CheckBatchOutput(out);
  fuzz::Require(anyError == end.AnyRowFailed, [&] {
    return "failure flag " + std::to_string(end.AnyRowFailed) + " for '" + fuzz::Printable(out) +
           "'";
  });
  return 0;
}
