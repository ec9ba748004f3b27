#include "cli/batch.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <vector>

#include <csv.h>

#include "cli/answer.h"
#include "plan/plan_json.h"

namespace cli {
namespace {

using TRow = std::vector<std::string>;

std::vector<std::string> HeaderColumns(const TRow &header) {
  std::set<std::string, std::less<>> seen;
  for (const std::string &name : header) {
    if (std::ranges::find(kRequestOptions, std::string_view(name)) == kRequestOptions.end())
      throw UsageError("the batch's header names an unknown column '" + name + "'");
    if (!seen.insert(name).second)
      throw UsageError("the batch's header names the column '" + name + "' twice");
  }
  return header;
}

// The row's options: the defaults, overridden by its cells that are not
// empty. A row that asks its own question drops the command line's.
TOptionTexts RowOptions(const std::vector<std::string> &columns, const TRow &cells,
                        const TOptionTexts &defaults) {
  TOptionTexts options = defaults;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].empty() && (columns[i] == "disk" || columns[i] == "days")) {
      options.erase("disk");
      options.erase("days");
      options.erase("hours");
    }
  }
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (!cells[i].empty())
      options[columns[i]] = cells[i];
  return options;
}

// The row's line of output: "line", then the answer or the error.
plan::TJson RowJson(int line, const std::vector<std::string> &columns, const TRow &cells,
                    const TOptionTexts &defaults) {
  plan::TJson json = {{"line", line}};
  const auto failure = [&json](std::string message) {
    json["error"] = std::move(message);
    return json;
  };
  if (cells.size() != columns.size()) {
    return failure("the row has " + std::to_string(cells.size()) + " cells, the header " +
                   std::to_string(columns.size()));
  }
  TRequest request;
  try {
    request = ReadRequest(RowOptions(columns, cells, defaults));
  } catch (const UsageError &e) {
    return failure(e.what());
  }
  const TAnswer answer = Answer(request, request.Separator.value_or('.'));
  if (!answer.Plan)
    return failure(answer.Error);
  plan::AddPlanJson(*answer.Plan, json);
  return json;
}

// Where the physical line that begins at start ends: after its CR LF, LF or
// CR (the reader ends a row at a lone CR too, so it ends a line as well).
std::size_t LineEnd(std::string_view csv, std::size_t start) {
  const std::size_t end = csv.find_first_of("\r\n", start);
  if (end == std::string_view::npos)
    return csv.size();
  if (csv[end] == '\r' && end + 1 < csv.size() && csv[end + 1] == '\n')
    return end + 2;
  return end + 1;
}

class TBatchReader {
public:
  explicit TBatchReader(const TOptionTexts &defaults) : defaults_(defaults) { Start(); }
  ~TBatchReader() { csv_free(&parser_); }
  TBatchReader(const TBatchReader &) = delete;
  TBatchReader &operator=(const TBatchReader &) = delete;

  TBatchResult Read(std::string_view csv) {
    // A byte order mark is no part of the first column's name.
    if (csv.starts_with("\xEF\xBB\xBF"))
      csv.remove_prefix(3);
    // Fed one physical line at a time, so that a row's first line is known
    // also when a quoted cell spans lines.
    std::size_t start = 0;
    while (start < csv.size()) {
      const std::size_t end = LineEnd(csv, start);
      const std::string_view line = csv.substr(start, end - start);
      ++lineNumber_;
      // A line of blanks alone starts no row (the reader skips it).
      if (!rowLine_ && line.find_first_not_of(" \t\r\n") != std::string_view::npos)
        rowLine_ = lineNumber_;
      if (csv_parse(&parser_, line.data(), line.size(), &TBatchReader::OnCell,
                    &TBatchReader::OnRowEnd, this) != line.size())
        Malformed();
      ThrowFailure();
      start = end;
    }
    if (csv_fini(&parser_, &TBatchReader::OnCell, &TBatchReader::OnRowEnd, this) != 0)
      Malformed();
    ThrowFailure();
    if (!columns_)
      throw UsageError("the batch has no header row");
    return std::move(result_);
  }

private:
  static void OnCell(void *cell, std::size_t size, void *self) {
    auto *reader = static_cast<TBatchReader *>(self);
    try {
      reader->cells_.emplace_back(static_cast<const char *>(cell), size);
    } catch (...) {
      reader->failure_ = std::current_exception();
    }
  }

  // No exception may pass through the C library: it is kept and thrown
  // again once csv_parse has returned.
  static void OnRowEnd(int, void *self) {
    auto *reader = static_cast<TBatchReader *>(self);
    if (reader->failure_)
      return;
    try {
      reader->EndRow();
    } catch (...) {
      reader->failure_ = std::current_exception();
    }
  }

  void ThrowFailure() const {
    if (failure_)
      std::rethrow_exception(failure_);
  }

  void EndRow() {
    const int line = rowLine_.value_or(lineNumber_);
    rowLine_.reset();
    TRow cells = std::move(cells_);
    cells_.clear();
    if (!columns_) {
      columns_ = HeaderColumns(cells);
      return;
    }
    Emit(RowJson(line, *columns_, cells, defaults_));
  }

  // The row in progress cannot be read: it is reported, and reading starts
  // again at the next line.
  void Malformed() {
    const std::string why = csv_strerror(csv_error(&parser_));
    const int line = rowLine_.value_or(lineNumber_);
    rowLine_.reset();
    cells_.clear();
    csv_free(&parser_);
    Start();
    if (!columns_)
      throw UsageError("the batch's header row is not CSV: " + why);
    Emit({{"line", line}, {"error", "the row is not CSV: " + why}});
  }

  void Emit(const plan::TJson &json) {
    if (json.contains("error"))
      result_.AnyRowFailed = true;
    // The whole line is made before any of it is written.
    result_.Out += plan::DumpJson(json);
    result_.Out += '\n';
  }

  void Start() { csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI); }

  const TOptionTexts &defaults_;
  csv_parser parser_{};
  int lineNumber_ = 0;
  std::optional<int> rowLine_;
  TRow cells_;
  std::optional<std::vector<std::string>> columns_;
  TBatchResult result_;
  std::exception_ptr failure_;
};

} // namespace

TBatchResult RunBatch(std::string_view csv, const TOptionTexts &defaults) {
  TBatchReader reader(defaults);
  return reader.Read(csv);
}

} // namespace cli
