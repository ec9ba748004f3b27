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
  cli::TBatchResult result;
  try {
    result = cli::RunBatch(csv, {});
  } catch (const cli::UsageError &) {
    return 0; // the header: nothing was written
  }
  const bool anyError = fuzz::CheckBatchOutput(result.Out);
  fuzz::Require(anyError == result.AnyRowFailed, [&] {
    return "failure flag " + std::to_string(result.AnyRowFailed) + " for '" +
           fuzz::Printable(result.Out) + "'";
  });
  return 0;
}
