#pragma once
// A batch: CSV (RFC 4180) in, JSON Lines out. The header row names the
// options without their dashes; every later row is one request, its empty
// cells taking the command line's settings (or the window's starting state).
// Each row gives one whole line of output, in order, with "line" (the
// physical line of the file the row begins on) and either the answer or
// "error": a bad row never stops the others and never leaves part of its
// output.

#include <string>
#include <string_view>

#include "cli/request.h"

namespace cli {

struct TBatchResult {
  std::string Out; // the JSON Lines
  bool AnyRowFailed = false;
};

// Throws UsageError when the header row is missing or names a column that is
// not an option (before any output).
TBatchResult RunBatch(std::string_view csv, const TOptionTexts &defaults);

} // namespace cli
