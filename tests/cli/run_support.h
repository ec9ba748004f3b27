#pragma once
// Runs the command line in-process with the given standard input.

#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"

inline cli::TRunResult RunCli(const std::vector<std::string> &args, const std::string &input = "",
                              calc::DecimalSeparator userSeparator = '.') {
  std::istringstream in(input);
  return cli::Run(args, in, userSeparator);
}
