// The command line's options from any arguments (separated by NUL bytes;
// after two NULs, standard input): no crash, no hang, and the exit status
// always matches the output: 2 and 1 leave standard output empty (outside a
// batch), 0 leaves standard error empty and writes the answer, a batch writes
// whole rows only.

#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"
#include "fuzz/cli_check.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::PrepareOnce();
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  const std::size_t inputStart = bytes.find(std::string_view("\0\0", 2));
  const std::string_view argText = bytes.substr(0, inputStart);
  const std::string input(inputStart == std::string_view::npos ? "" : bytes.substr(inputStart + 2));
  std::vector<std::string> args;
  bool batch = false;
  for (std::size_t start = 0; start <= argText.size();) {
    std::size_t end = argText.find('\0', start);
    if (end == std::string_view::npos)
      end = argText.size();
    std::string arg(argText.substr(start, end - start));
    // A batch reads standard input, never a file named by the input.
    if (arg.starts_with("--batch")) {
      arg = "--batch=-";
      batch = true;
    }
    args.push_back(std::move(arg));
    start = end + 1;
  }
  std::istringstream in(input);
  const cli::TRunResult r = cli::Run(args, in, '.');
  const auto shown = [&] {
    return "status " + std::to_string(r.Status) + " out '" + fuzz::Printable(r.Out) + "' err '" +
           fuzz::Printable(r.Err) + "'";
  };
  fuzz::Require(r.Status == 0 || r.Status == 1 || r.Status == 2, shown);
  if (r.Status == 2)
    fuzz::Require(r.Out.empty() && r.Err.starts_with("record-calculator: "), shown);
  if (r.Status == 0)
    fuzz::Require(r.Err.empty() && (batch || !r.Out.empty()), shown); // a batch may have no rows
  const bool helpOrVersion =
      r.Out.starts_with("Usage: ") || r.Out.starts_with("record-calculator (");
  if (batch && !helpOrVersion && r.Status != 2) {
    const bool anyError = fuzz::CheckBatchOutput(r.Out);
    fuzz::Require(anyError == (r.Status == 1), shown);
  } else if (r.Status == 1) {
    fuzz::Require(r.Out.empty(), shown);
  }
  return 0;
}
