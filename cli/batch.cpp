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
    if (std::find(kRequestOptions.begin(), kRequestOptions.end(), std::string_view(name)) ==
        kRequestOptions.end())
      throw UsageError("the batch's header names an unknown column '" + name + "'");
    if (!seen.insert(name).second)
      throw UsageError("the batch's header names the column '" + name + "' twice");
  }
  return header;
}

// The row's options: the defaults, overridden by its cells that are not
// empty. A row that asks its own question drops the command line's other
// one; a row that asks for days keeps the command line's --hours unless it
// gives its own, while one that asks for a record time drops them.
TOptionTexts RowOptions(const std::vector<std::string> &columns, const TRow &cells,
                        const TOptionTexts &defaults) {
  TOptionTexts options = defaults;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].empty())
      continue;
    if (columns[i] == "disk") {
      options.erase("days");
      options.erase("hours");
    } else if (columns[i] == "days") {
      options.erase("disk");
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

// The physical lines of the input, each with its line end (CR LF, LF, or a
// lone CR: the reader ends a row at a lone CR too, so it ends a line as
// well), and the bytes past a limit left out.
class TLineReader {
public:
  explicit TLineReader(TBatchInput &input) : input_(input) {}

  // The next line, of at most limit bytes; false at the end of the input.
  // cut: the line was longer, its rest up to its end is skipped.
  bool Next(std::string &line, std::size_t limit, bool &cut) {
    line.clear();
    cut = false;
    bool any = false;
    while (const std::optional<char> c = Take()) {
      any = true;
      Keep(line, *c, limit, cut);
      if (*c == '\n')
        break;
      if (*c == '\r') {
        if (const std::optional<char> next = Take()) {
          if (*next == '\n')
            Keep(line, *next, limit, cut);
          else
            pending_ = static_cast<unsigned char>(*next);
        }
        break;
      }
    }
    return any;
  }

private:
  std::optional<char> Take() {
    if (pending_ >= 0) {
      const auto c = static_cast<char>(pending_);
      pending_ = -1;
      return c;
    }
    return input_.Next();
  }

  static void Keep(std::string &line, char c, std::size_t limit, bool &cut) {
    if (line.size() < limit)
      line += c;
    else
      cut = true;
  }

  TBatchInput &input_;
  int pending_ = -1; // a byte read ahead past a CR, or -1
};

class TBatchReader {
public:
  TBatchReader(const TOptionTexts &defaults, const TWriteOutput &write)
      : defaults_(defaults), write_(write) {
    Start();
  }
  ~TBatchReader() { csv_free(&parser_); }
  TBatchReader(const TBatchReader &) = delete;
  TBatchReader &operator=(const TBatchReader &) = delete;

  TBatchEnd Read(TBatchInput &input) {
    TLineReader lines(input);
    std::string line;
    bool cut = false;
    // Fed one physical line at a time, so that a row's first line is known
    // also when a quoted cell spans lines.
    while (!end_.WriteError && lines.Next(line, kMaxRowBytes - rowBytes_, cut)) {
      std::string_view text = line;
      // A byte order mark is no part of the first column's name.
      if (lineNumber_ == 0 && text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
      ++lineNumber_;
      // A line of blanks alone starts no row (the reader skips it).
      if (!rowLine_ && text.find_first_not_of(" \t\r\n") != std::string_view::npos)
        rowLine_ = lineNumber_;
      if (rowLine_)
        rowBytes_ += line.size();
      if (cut) {
        Unreadable("the row is longer than " + std::to_string(kMaxRowBytes) +
                   " bytes (is a quoted cell not closed?)");
      } else if (csv_parse(&parser_, text.data(), text.size(), &TBatchReader::OnCell,
                           &TBatchReader::OnRowEnd, this) != text.size()) {
        Unreadable(ParseErrorText(false));
      }
      ThrowFailure();
    }
    if (end_.WriteError)
      return end_;
    if (csv_fini(&parser_, &TBatchReader::OnCell, &TBatchReader::OnRowEnd, this) != 0)
      Unreadable(ParseErrorText(true));
    ThrowFailure();
    if (!columns_)
      throw UsageError("the batch has no header row");
    return end_;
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
    if (reader->failure_ || reader->end_.WriteError)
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
    rowBytes_ = 0;
    TRow cells = std::move(cells_);
    cells_.clear();
    if (!columns_) {
      columns_ = HeaderColumns(cells);
      return;
    }
    Emit(RowJson(line, *columns_, cells, defaults_));
  }

  // What the reader could not read, in words a person knows. With strict
  // checking its one complaint is about quotes: at the end of the input a
  // quoted cell left open, before it a quote where none may stand.
  std::string ParseErrorText(bool atEnd) {
    const int error = csv_error(&parser_);
    if (error == CSV_EPARSE) {
      return atEnd ? "a quoted cell is not closed"
                   : "a quote stands where none may: a quoted cell begins and ends with a "
                     "quote and doubles every quote inside it";
    }
    return csv_strerror(error);
  }

  // The row in progress cannot be read: it is reported, and reading starts
  // again at the next line.
  void Unreadable(const std::string &why) {
    const int line = rowLine_.value_or(lineNumber_);
    rowLine_.reset();
    rowBytes_ = 0;
    cells_.clear();
    csv_free(&parser_);
    Start();
    if (!columns_)
      throw UsageError("the batch's header row cannot be read: " + why);
    Emit({{"line", line}, {"error", "the row is not CSV: " + why}});
  }

  // The whole line is made before any of it is written, and written at once.
  void Emit(const plan::TJson &json) {
    if (json.contains("error"))
      end_.AnyRowFailed = true;
    std::string out = plan::DumpJson(json);
    out += '\n';
    end_.WriteError = write_(out);
  }

  void Start() { csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI); }

  const TOptionTexts &defaults_;
  const TWriteOutput &write_;
  csv_parser parser_{};
  int lineNumber_ = 0;
  std::optional<int> rowLine_;
  std::size_t rowBytes_ = 0; // of the row in progress
  TRow cells_;
  std::optional<std::vector<std::string>> columns_;
  TBatchEnd end_;
  std::exception_ptr failure_;
};

} // namespace

TBatchEnd RunBatch(TBatchInput &input, const TOptionTexts &defaults, const TWriteOutput &write) {
  TBatchReader reader(defaults, write);
  return reader.Read(input);
}

} // namespace cli
