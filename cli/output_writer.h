#pragma once
// Where the command line's standard output goes, as it is made.

#include <functional>
#include <string_view>

namespace cli {

// Writes one or more whole lines, all of them or none as far as the system
// allows (a row of a batch is never left in part). Returns 0, or the
// system's error number when they could not be written; EPIPE means the
// reader has gone (as under "| head").
using TWriteOutput = std::function<int(std::string_view)>;

} // namespace cli
