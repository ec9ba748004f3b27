#pragma once
// The command line as a function: the arguments in, the exit status and the
// texts for standard output and standard error out. The program's main and
// the tests and fuzz targets all call this, so none of them needs a process.

#include <istream>
#include <string>
#include <vector>

#include "calc/decimal_separator.h"
#include "cli/output_writer.h"

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCalculationError = 1; // also: a row of a batch failed
inline constexpr int kExitUsageError = 2;
inline constexpr int kExitIoError = 3; // the batch file could not be read, or the output
                                       // not written

struct TRunResult {
  int Status = kExitSuccess;
  std::string Out; // what was written (the collecting Run only)
  std::string Err;
};

// args: the arguments after the program's name. input: standard input, read
// for --batch=-. userSeparator: the user's decimal separator, used by the
// text format when --separator is not given. Standard output goes to write
// as it is made (a batch's rows one by one); nothing is written when Status
// is kExitUsageError, or kExitCalculationError outside a batch.
TRunResult Run(const std::vector<std::string> &args, std::istream &input,
               calc::DecimalSeparator userSeparator, const TWriteOutput &write);

// The same, standard output collected in Out.
TRunResult Run(const std::vector<std::string> &args, std::istream &input,
               calc::DecimalSeparator userSeparator);

} // namespace cli
