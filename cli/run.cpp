/*
 * Runs the whole command line: Parse sorts the arguments into a TCommandLine, then Run chooses
 * between help or version, a batch, a comparison and a single calculation. Output leaves through
 * the write callback as it is made, while messages and the exit status travel back in TRunResult.
 * Usage errors are thrown by the readers below and turned into results here, so each branch
 * catches them itself. The overload without a callback collects the same output in the result
 * instead.
 */
#include "cli/run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include <CLI/CLI.hpp>

#include "calc/float_environment.h"
#include "cli/answer.h"
#include "cli/compare_command.h"
#if RC_CLI_BATCH
#include <fcntl.h>
#include <unistd.h>

#include "cli/batch.h"
#endif
#include "cli/help_text.h"
#include "plan/render.h"
#include "plan/setting_texts.h"

namespace cli {
namespace {

constexpr const char *kProgram = "record-calculator";

// Unset and empty are different things: a Format or Batch without a value was not given, one with
// an empty text was given as such. The two maps likewise hold just the options that were given.
struct TCommandLine {
  TOptionTexts Request;
  std::optional<std::string> Format;
  std::optional<std::string> Batch;
  bool Compare = false;
  TOptionTexts Need; // --need-days, --need-hours, --need-gb
  bool Help = false;
  bool Version = false;
};

TRunResult UsageFailure(const std::string &message) {
  return {kExitUsageError, "",
          std::string(kProgram) + ": " + message + "\nTry '" + kProgram +
              " --help' for more information.\n"};
}

TRunResult IoFailure(const std::string &message) {
  return {kExitIoError, "", std::string(kProgram) + ": " + message + "\n"};
}

// The output could not be written. A reader that has gone (| head) wants no
// more and needs no message.
TRunResult WriteFailure(int error) {
  // The message is left out but the status still says that the output is incomplete.
  if (error == EPIPE)
    return {kExitIoError, "", ""};
  return IoFailure(std::string("write error: ") + std::strerror(error));
}

bool IsNeedOption(std::string_view name) {
  return std::find(kNeedOptions.begin(), kNeedOptions.end(), name) != kNeedOptions.end();
}

// Has to know every name that Parse registers; one missing here would escape the check for
// repeats.
bool IsOption(std::string_view name) {
  return std::find(kRequestOptions.begin(), kRequestOptions.end(), name) != kRequestOptions.end() ||
         IsNeedOption(name) || name == "format" || name == "batch" || name == "compare" ||
         name == "help" || name == "version";
}

// What CLI11 would let pass or word differently by form: an option given
// twice (--disk=1 --disk 2, --disk= --disk=2) is one message, and --help and
// --version take no value, not even an empty one.
void CheckOptionNames(const std::vector<std::string> &args) {
  std::set<std::string, std::less<>> seen;
  for (const std::string &arg : args) {
    if (!arg.starts_with("--") || arg == "--")
      continue;
    // For --disk=5 the sign is at 6, so 4 characters from place 2 give "disk". Without a sign the
    // rest of the argument is the name.
    const std::size_t equals = arg.find('=');
    const std::string name =
        arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    // Unknown names are left for CLI11 to report.
    if (!IsOption(name))
      continue;
    if ((name == "help" || name == "version") && equals != std::string::npos)
      throw UsageError("option '--" + name + "' doesn't allow an argument");
    if (!seen.insert(name).second)
      throw UsageError("--" + name + " is given more than once");
  }
}

// Throws CLI::ParseError or UsageError.
TCommandLine Parse(const std::vector<std::string> &args) {
  CheckOptionNames(args);
  CLI::App app{"", kProgram};
  // Takes away CLI11's built-in help flag, so that --help can be an ordinary flag below and Run
  // decides what it prints.
  app.set_help_flag();
  TCommandLine line;
  // CLI11 keeps references to these strings and fills them while parsing. A std::map never moves
  // its elements when others are added, so the references stay good; a vector of strings would not
  // do.
  std::map<std::string, std::string> values;
  std::map<std::string, CLI::Option *> given;
  std::set<std::string> empties;
  for (std::string_view name : kRequestOptions) {
    const std::string key(name);
    given[key] = app.add_option("--" + key, values[key]);
  }
  for (std::string_view name : kNeedOptions) {
    const std::string key(name);
    given[key] = app.add_option("--" + key, values[key]);
  }
  app.add_flag("--compare", line.Compare);
  std::string format, batch;
  CLI::Option *formatOption = app.add_option("--format", format);
  CLI::Option *batchOption = app.add_option("--batch", batch);
  app.add_flag("--help", line.Help);
  app.add_flag("--version", line.Version);
  // CLI11 reads "--disk=" as a missing value and takes the next argument
  // instead; an empty text is a value here (an empty field), so those are
  // taken out first.
  std::vector<std::string> rest;
  // For --disk= the size is 7, and 4 characters from place 2 give "disk". Arguments of another
  // form get an empty name, match no option and go on to CLI11.
  for (const std::string &arg : args) {
    const std::string name = arg.starts_with("--") && arg.ends_with("=") && arg.size() > 3
                                 ? arg.substr(2, arg.size() - 3)
                                 : "";
    if (std::find(kRequestOptions.begin(), kRequestOptions.end(), name) == kRequestOptions.end() &&
        !IsNeedOption(name) && name != "format" && name != "batch")
      rest.push_back(arg);
    else
      empties.insert(name);
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(rest.rbegin(), rest.rend());
  app.parse(reversed);
  // An option cannot be both here and among CLI11's results, because CheckOptionNames has refused
  // repeats. The last branch is batch, the one name left that the loop above lets in.
  for (const std::string &name : empties) {
    if (given.contains(name))
      (IsNeedOption(name) ? line.Need : line.Request)[name] = "";
    else if (name == "format")
      line.Format = "";
    else
      line.Batch = "";
  }
  // The count tells a given option from one that merely has its empty string in values; those not
  // given must stay out of the maps to get their defaults.
  for (const auto &[name, option] : given)
    if (option->count() > 0)
      (IsNeedOption(name) ? line.Need : line.Request)[name] = values[name];
  if (formatOption->count() > 0)
    line.Format = format;
  if (batchOption->count() > 0)
    line.Batch = batch;
  return line;
}

#if RC_CLI_BATCH
// Takes bytes straight from the stream's buffer, which it borrows: the stream must outlive this
// object.
class TStreamInput : public TBatchInput {
public:
  explicit TStreamInput(std::istream &stream) : buffer_(*stream.rdbuf()) {}
  std::optional<char> Next() override {
    const auto c = buffer_.sbumpc();
    // Compared before the conversion to char, so that a byte of value 255 is not taken for the
    // end.
    if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof()))
      return std::nullopt;
    return std::char_traits<char>::to_char_type(c);
  }

private:
  std::streambuf &buffer_;
};

// A file, read in blocks; its errors in the system's words.
class TFileInput : public TBatchInput {
public:
  // Throws TBatchReadError when the file cannot be opened. (A folder opens,
  // and its first read fails with EISDIR.)
  explicit TFileInput(const std::string &name) : fd_(::open(name.c_str(), O_RDONLY)) {
    // When this throws, the destructor does not run, so no invalid descriptor is closed.
    if (fd_ < 0)
      throw TBatchReadError(std::strerror(errno));
  }
  ~TFileInput() override { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  TFileInput(const TFileInput &) = delete;
  TFileInput &operator=(const TFileInput &) = delete;

  std::optional<char> Next() override {
    // The block is used up, or nothing has been read yet. At the end of the file both places stay
    // equal, so a further call asks the system again.
    if (next_ == end_) {
      ssize_t got = 0;
      // A signal may interrupt the read before any byte arrives; that is no error, and the read is
      // repeated.
      do
        got = ::read(fd_, block_, sizeof block_);
      while (got < 0 && errno == EINTR);
      if (got < 0)
        throw TBatchReadError(std::strerror(errno));
      if (got == 0)
        return std::nullopt;
      next_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    return block_[next_++];
  }

private:
  int fd_;
  char block_[64 * 1024];
  std::size_t next_ = 0, end_ = 0;
};

// Each value of the command line on its own, before any row: one that no
// row could make right is a usage error. What needs a row stays per row: a
// rate against the row's standard, an alarm against its camera count.
void CheckBesideBatch(const TOptionTexts &options) {
  for (const auto &[name, value] : options) {
    TOptionTexts alone{{name, value}};
    // These lists are checked against the camera count, so the largest count is set: a camera
    // number is refused here just when it would be too high for any row.
    if (name == "alarm" || name == "modes")
      alone["cameras"] = std::to_string(calc::kMaxCameras);
    if (name != "disk" && name != "days")
      alone["days"] = "1";
    // The result is dropped; what counts is whether it throws.
    ReadRequest(alone);
  }
}

TRunResult RunBatchCommand(const TCommandLine &line, std::istream &input,
                           const TWriteOutput &write) {
  if (line.Format && !plan::FindListText(std::array<std::string_view, 1>{"json"}, *line.Format))
    return UsageFailure("invalid value '" + *line.Format +
                        "' for --format: a batch writes json (JSON Lines)");
  try {
    CheckBesideBatch(line.Request);
  } catch (const UsageError &e) {
    return UsageFailure(e.what());
  }
  // One of the two is filled and lives here until the batch ends. TFileInput cannot be copied, so
  // it is built in place.
  std::optional<TStreamInput> standardInput;
  std::optional<TFileInput> file;
  try {
    // Opening happens inside the try, so a file that cannot be opened gets the same message as one
    // that fails while being read.
    if (*line.Batch == "-")
      standardInput.emplace(input);
    else
      file.emplace(*line.Batch);
    TBatchInput &rows = standardInput ? static_cast<TBatchInput &>(*standardInput) : *file;
    const TBatchEnd end = RunBatch(rows, line.Request, write);
    // A failed write comes before failed rows in the status, because it stopped the batch early.
    if (end.WriteError)
      return WriteFailure(end.WriteError);
    return {end.AnyRowFailed ? kExitCalculationError : kExitSuccess, "", ""};
  } catch (const UsageError &e) {
    // Comes from the header row, before any output was written.
    return UsageFailure(e.what());
  } catch (const TBatchReadError &e) {
    return IoFailure("cannot read the batch file '" + *line.Batch + "': " + e.what());
  }
}
#else
// A build without a CSV reader (the Windows build) knows the option, to say
// so rather than call it unknown.
TRunResult RunBatchCommand(const TCommandLine &, std::istream &, const TWriteOutput &) {
  return UsageFailure("--batch is not available in this build (it has no CSV reader)");
}
#endif

TRunResult RunOne(const TCommandLine &line, calc::DecimalSeparator userSeparator,
                  const TWriteOutput &write) {
  static constexpr std::array<std::string_view, 2> kFormats{"text", "json"};
  // FindListText gives the place in the list, and json is at 1. A wrong format makes this false,
  // but the next test ends the run before it is used.
  const bool json = line.Format && plan::FindListText(kFormats, *line.Format) == 1;
  if (line.Format && !plan::FindListText(kFormats, *line.Format))
    return UsageFailure("invalid value '" + *line.Format + "' for --format: expected text or json");
  if (line.Compare) {
    TRunResult result;
    try {
      result = RunCompare(line.Request, line.Need, json, userSeparator);
    } catch (const UsageError &e) {
      return UsageFailure(e.what());
    }
    // A failed calculation has an empty Out, so nothing is printed and its message and status are
    // returned below.
    if (const int error = write(result.Out))
      return WriteFailure(error);
    // The text has already gone out through write and is not handed back as well.
    result.Out.clear();
    return result;
  }
  TRequest request;
  try {
    request = ReadRequest(line.Request);
  } catch (const UsageError &e) {
    return UsageFailure(e.what());
  }
  // The request's own separator wins; otherwise JSON takes the point and text the user's
  // separator.
  const calc::DecimalSeparator separator =
      request.Separator.value_or(json ? calc::DecimalSeparator('.') : userSeparator);
  const TAnswer answer = Answer(request, separator);
  if (!answer.Plan)
    return {kExitCalculationError, "", std::string(kProgram) + ": " + answer.Error + "\n"};
  if (const int error = write(json ? plan::RenderJson(*answer.Plan)
                                   : plan::RenderText(*answer.Plan, plan::TextHeader::Omit)))
    return WriteFailure(error);
  return {kExitSuccess, "", ""};
}

} // namespace

TRunResult Run(const std::vector<std::string> &args, std::istream &input,
               calc::DecimalSeparator userSeparator, const TWriteOutput &write) {
  // Done before anything is parsed or calculated.
  calc::EnsureFloatEnvironment();
  TCommandLine line;
  try {
    line = Parse(args);
  } catch (const CLI::ParseError &e) {
    return UsageFailure(e.what());
  } catch (const UsageError &e) {
    return UsageFailure(e.what());
  }
  // Help and version win over wrong values and combinations, which are checked later; unknown or
  // repeated options have failed in Parse by now. If both are given, help is printed.
  if (line.Help || line.Version) {
    if (const int error = write(line.Help ? kHelpText : kVersionText))
      return WriteFailure(error);
    return {kExitSuccess, "", ""};
  }
  // Settles the combinations before the branches below, so RunBatchCommand never sees --compare
  // and RunOne never drops a need silently.
  if (const auto problem = CompareUsageProblem(line.Compare, line.Batch.has_value(), line.Need))
    return UsageFailure(*problem);
  if (line.Batch)
    return RunBatchCommand(line, input, write);
  return RunOne(line, userSeparator, write);
}

TRunResult Run(const std::vector<std::string> &args, std::istream &input,
               calc::DecimalSeparator userSeparator) {
  // The callback only appends and always reports success, so no write error can arise here. Out is
  // set after the run, replacing whatever the result held.
  std::string out;
  TRunResult result = Run(args, input, userSeparator, [&out](std::string_view lines) {
    out += lines;
    return 0;
  });
  result.Out = std::move(out);
  return result;
}

} // namespace cli
