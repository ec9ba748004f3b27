#pragma once
// A batch: CSV (RFC 4180) in, JSON Lines out. The header row names the
// options without their dashes; every later row is one request, its empty
// cells taking the command line's settings (or the window's starting state).
// Each row gives one whole line of output, in order, with "line" (the
// physical line of the file the row begins on) and either the answer or
// "error": a bad row never stops the others and never leaves part of its
// output. Rows are read and answered one at a time, each line written as
// soon as it is made, so a batch of any length runs in the same memory.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "cli/output_writer.h"
#include "cli/request.h"

namespace cli {

// The most bytes a row may take, its line ends included. A longer row (an
// unclosed quote would take the rest of the file) is that row's error, and
// reading goes on at the next line.
inline constexpr std::size_t kMaxRowBytes = 64 * 1024;

// The batch's bytes in order.
class TBatchInput {
public:
  virtual ~TBatchInput() = default;
  // The next byte; nothing at the end. Throws TBatchReadError.
  virtual std::optional<char> Next() = 0;
};

// A batch held in memory.
class TTextInput : public TBatchInput {
public:
  explicit TTextInput(std::string_view text) : rest_(text) {}
  std::optional<char> Next() override {
    if (rest_.empty())
      return std::nullopt;
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

private:
  std::string_view rest_;
};

// The batch could not be read; what() is the system's reason.
class TBatchReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct TBatchEnd {
  bool AnyRowFailed = false;
  int WriteError = 0; // the writer's error number that stopped the batch, else 0
};

// Throws UsageError when the header row is missing, cannot be read or names
// a column that is not an option (before any output), TBatchReadError when
// the input fails.
TBatchEnd RunBatch(TBatchInput &input, const TOptionTexts &defaults, const TWriteOutput &write);

} // namespace cli
