// record-calculator: the window's answers on the command line (cli/run.h).

#include <cstdio>
#include <iostream>

#include "cli/program_io.h"
#include "cli/run.h"
#include "cli/user_separator.h"

// WriteOutputAsIs has to come before Run, which writes its output through the callback as it goes.
// What is left for here is the error text and the exit status.
int main(int argc, char **argv) {
  const calc::DecimalSeparator separator = cli::UserDecimalSeparator();
  const std::vector<std::string> args = cli::ProgramArguments(argc, argv);
  cli::WriteOutputAsIs();
  const cli::TRunResult result = cli::Run(args, std::cin, separator, cli::WriteStandardOutput);
  std::fwrite(result.Err.data(), 1, result.Err.size(), stderr);
  return result.Status;
}
