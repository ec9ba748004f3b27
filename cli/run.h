#pragma once
// The command line as a function: the arguments in, the exit status and the
// texts for standard output and standard error out. The program's main and
// the tests and fuzz targets all call this, so none of them needs a process.

#include <istream>
#include <string>
#include <vector>

#include "calc/decimal_separator.h"

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCalculationError = 1; // also: a row of a batch failed
inline constexpr int kExitUsageError = 2;

struct TRunResult {
  int Status = kExitSuccess;
  std::string Out; // empty whenever Status is kExitUsageError, or 1 outside a batch
  std::string Err;
};

// args: the arguments after the program's name. input: standard input, read
// for --batch=-. userSeparator: the user's decimal separator, used by the
// text format when --separator is not given.
TRunResult Run(const std::vector<std::string> &args, std::istream &input,
               calc::DecimalSeparator userSeparator);

} // namespace cli
