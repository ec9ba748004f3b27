#include "cli/run.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <CLI/CLI.hpp>

#include "calc/float_environment.h"
#include "cli/answer.h"
#if RC_CLI_BATCH
#include "cli/batch.h"
#endif
#include "cli/help_text.h"
#include "plan/render.h"
#include "plan/setting_texts.h"

namespace cli {
namespace {

constexpr const char *kProgram = "record-calculator";

struct TCommandLine {
  TOptionTexts Request;
  std::optional<std::string> Format;
  std::optional<std::string> Batch;
  bool Help = false;
  bool Version = false;
};

TRunResult UsageFailure(const std::string &message) {
  return {kExitUsageError, "",
          std::string(kProgram) + ": " + message + "\nTry '" + kProgram +
              " --help' for more information.\n"};
}

// Throws CLI::ParseError or UsageError.
TCommandLine Parse(const std::vector<std::string> &args) {
  CLI::App app{"", kProgram};
  app.set_help_flag();
  TCommandLine line;
  std::map<std::string, std::string> values;
  std::map<std::string, CLI::Option *> given;
  std::set<std::string> empties;
  for (std::string_view name : kRequestOptions) {
    const std::string key(name);
    given[key] = app.add_option("--" + key, values[key]);
  }
  std::string format, batch;
  CLI::Option *formatOption = app.add_option("--format", format);
  CLI::Option *batchOption = app.add_option("--batch", batch);
  app.add_flag("--help", line.Help);
  app.add_flag("--version", line.Version);
  // CLI11 reads "--disk=" as a missing value and takes the next argument
  // instead; an empty text is a value here (an empty field), so those are
  // taken out first.
  std::vector<std::string> rest;
  for (const std::string &arg : args) {
    const std::string name = arg.starts_with("--") && arg.ends_with("=") && arg.size() > 3
                                 ? arg.substr(2, arg.size() - 3)
                                 : "";
    if (std::find(kRequestOptions.begin(), kRequestOptions.end(), name) == kRequestOptions.end() &&
        name != "format" && name != "batch") {
      rest.push_back(arg);
    } else if (!empties.emplace(name).second) {
      throw UsageError("--" + name + " is given more than once");
    }
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(rest.rbegin(), rest.rend());
  app.parse(reversed);
  for (const std::string &name : empties) {
    const auto option = given.find(name);
    if ((option != given.end() && option->second->count() > 0) ||
        (name == "format" && formatOption->count() > 0) ||
        (name == "batch" && batchOption->count() > 0))
      throw UsageError("--" + name + " is given more than once");
    if (option != given.end())
      line.Request[name] = "";
    else if (name == "format")
      line.Format = "";
    else
      line.Batch = "";
  }
  for (const auto &[name, option] : given)
    if (option->count() > 0)
      line.Request[name] = values[name];
  if (formatOption->count() > 0)
    line.Format = format;
  if (batchOption->count() > 0)
    line.Batch = batch;
  return line;
}

#if RC_CLI_BATCH
// Standard input for "-", else the file's bytes; nothing when it cannot be
// read.
std::optional<std::string> ReadAll(const std::string &name, std::istream &input) {
  if (name == "-")
    return std::string(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
  std::ifstream file(name, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad())
    return std::nullopt;
  return std::move(bytes).str();
}

TRunResult RunBatchCommand(const TCommandLine &line, std::istream &input) {
  if (line.Format && !plan::FindListText(std::array<std::string_view, 1>{"json"}, *line.Format))
    return UsageFailure("invalid value '" + *line.Format +
                        "' for --format: a batch writes json (JSON Lines)");
  const std::optional<std::string> csv = ReadAll(*line.Batch, input);
  if (!csv)
    return UsageFailure("cannot read the batch file '" + *line.Batch + "'");
  try {
    TBatchResult batch = RunBatch(*csv, line.Request);
    return {batch.AnyRowFailed ? kExitCalculationError : kExitSuccess, std::move(batch.Out), ""};
  } catch (const UsageError &e) {
    return UsageFailure(e.what());
  }
}
#else
// A build without a CSV reader (the Windows build) knows the option, to say
// so rather than call it unknown.
TRunResult RunBatchCommand(const TCommandLine &, std::istream &) {
  return UsageFailure("--batch is not available in this build (it has no CSV reader)");
}
#endif

TRunResult RunOne(const TCommandLine &line, calc::DecimalSeparator userSeparator) {
  static constexpr std::array<std::string_view, 2> kFormats{"text", "json"};
  const bool json = line.Format && plan::FindListText(kFormats, *line.Format) == 1;
  if (line.Format && !plan::FindListText(kFormats, *line.Format))
    return UsageFailure("invalid value '" + *line.Format + "' for --format: expected text or json");
  TRequest request;
  try {
    request = ReadRequest(line.Request);
  } catch (const UsageError &e) {
    return UsageFailure(e.what());
  }
  const calc::DecimalSeparator separator =
      request.Separator.value_or(json ? calc::DecimalSeparator('.') : userSeparator);
  const TAnswer answer = Answer(request, separator);
  if (!answer.Plan)
    return {kExitCalculationError, "", answer.Error + "\n"};
  return {kExitSuccess,
          json ? plan::RenderJson(*answer.Plan)
               : plan::RenderText(*answer.Plan, plan::TextHeader::Omit),
          ""};
}

} // namespace

TRunResult Run(const std::vector<std::string> &args, std::istream &input,
               calc::DecimalSeparator userSeparator) {
  calc::EnsureFloatEnvironment();
  TCommandLine line;
  try {
    line = Parse(args);
  } catch (const CLI::ParseError &e) {
    return UsageFailure(e.what());
  } catch (const UsageError &e) {
    return UsageFailure(e.what());
  }
  if (line.Help)
    return {kExitSuccess, kHelpText, ""};
  if (line.Version)
    return {kExitSuccess, kVersionText, ""};
  if (line.Batch)
    return RunBatchCommand(line, input);
  return RunOne(line, userSeparator);
}

} // namespace cli
