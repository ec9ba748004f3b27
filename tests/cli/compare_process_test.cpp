// --compare through the real program against single calculations: every cell
// of a few hundred comparisons (every rate a row stands for, every quality)
// must be what one calculation of those settings gives through the command
// line. The cells' calculations go through one --batch run, a sample of them
// through runs of their own.

#include <gtest/gtest.h>

#include <random>

#include <nlohmann/json.hpp>

#include "tests/cli/process_support.h"

namespace {

using nlohmann::json;
using Options = std::vector<std::pair<std::string, std::string>>;

// The batch's columns, in the order each request fills them.
const std::vector<std::string> kColumns{
    "firmware",    "standard",       "audio",      "sampling",      "cameras",
    "normal-rate", "normal-quality", "alarm-rate", "alarm-quality", "alarm",
    "modes",       "disk",           "days",       "hours",         "separator"};

std::string Pick(std::mt19937 &random, const std::vector<std::string> &from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

int Between(std::mt19937 &random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// Settings of every kind: one camera and many, alarms in every mode and many
// EXCLUSIVE (the caps), audio, both questions, a comma, days so large that
// the margin cannot be rounded, and settings that fail before comparing.
Options RandomRequest(std::mt19937 &random) {
  Options o;
  const std::string standard = Pick(random, {"NTSC", "PAL"});
  const int top = standard == "NTSC" ? 60 : 50;
  const int cameras = Between(random, 0, 2) == 0 ? 1 : Between(random, 2, 16);
  o.emplace_back("firmware", Pick(random, {"1.44A", "1.53A"}));
  o.emplace_back("standard", standard);
  o.emplace_back("audio", Pick(random, {"off", "off", "mono", "stereo"}));
  o.emplace_back("sampling", Pick(random, {"8K", "22K", "44K"}));
  o.emplace_back("cameras", std::to_string(cameras));
  o.emplace_back("normal-rate",
                 Between(random, 0, 30) == 0 ? "none" : std::to_string(Between(random, 1, top)));
  o.emplace_back("normal-quality", Pick(random, {"Best", "High", "Standard", "Basic"}));
  o.emplace_back("alarm-rate", std::to_string(Between(random, 1, top)));
  o.emplace_back("alarm-quality", Pick(random, {"Best", "High", "Standard", "Basic"}));
  std::string alarm, modes;
  const bool alarms = Between(random, 0, 2) > 0;
  const bool exclusiveHeavy = Between(random, 0, 2) == 0;
  for (int camera = 1; camera <= cameras; ++camera) {
    if (alarms && Between(random, 0, 1) == 1)
      alarm += (alarm.empty() ? "" : ",") + std::to_string(camera);
    modes += (camera == 1 ? "" : ",") +
             (exclusiveHeavy ? std::string("EXCLUSIVE")
                             : Pick(random, {"NORMAL", "DOUBLE", "INTERLEAVED", "EXCLUSIVE"}));
  }
  o.emplace_back("alarm", alarm);
  o.emplace_back("modes", modes);
  const bool comma = Between(random, 0, 5) == 0;
  if (Between(random, 0, 1) == 0) {
    // Small disks too, whose answers lie near the edges of the rounding.
    o.emplace_back("disk", std::to_string(Between(random, 0, 1) == 0 ? Between(random, 0, 99999)
                                                                     : Between(random, 1, 40)));
  } else {
    std::string days = std::to_string(Between(random, 0, 99999));
    if (Between(random, 0, 4) == 0)
      days = std::string("1") + (comma ? "," : ".") + std::to_string(Between(random, 0, 9));
    if (Between(random, 0, 40) == 0)
      days = "1e20";
    o.emplace_back("days", days);
    o.emplace_back("hours", std::to_string(Between(random, 0, 23)));
  }
  if (comma)
    o.emplace_back("separator", ",");
  return o;
}

std::vector<std::string> Arguments(const Options &options) {
  std::vector<std::string> args;
  for (const auto &[name, value] : options)
    args.push_back("--" + name + "=" + value);
  return args;
}

std::string CsvCell(const std::string &text) {
  std::string quoted = "\"";
  for (char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvRow(const Options &options) {
  std::string row;
  for (const std::string &column : kColumns) {
    std::string value;
    for (const auto &[name, text] : options)
      if (name == column)
        value = text;
    row += (row.empty() ? "" : ",") + CsvCell(value);
  }
  return row + "\n";
}

Options WithPair(Options options, const std::string &pair, int rate, const std::string &quality) {
  for (auto &[name, value] : options) {
    if (name == pair + "-rate")
      value = std::to_string(rate);
    if (name == pair + "-quality")
      value = quality;
  }
  return options;
}

// A cell's answer as a single calculation's JSON line gives it.
json CellAsSingle(const json &cell) {
  if (cell.contains("error"))
    return {{"error", cell["error"]}};
  json single = cell;
  for (const char *member : {"quality", "meets_need", "best"})
    single.erase(member);
  return single;
}

json SingleAnswer(json line) {
  line.erase("line");
  if (line.contains("cameras")) {
    json ips = json::array();
    for (const json &camera : line["cameras"])
      ips.push_back(camera["ips"]);
    line.erase("cameras");
    line["ips"] = ips;
  }
  return line;
}

struct Expected {
  std::string what; // the comparison's arguments and the cell, for a failure
  json answer;      // with the cell's "ips"
};

TEST(CompareProcess, EveryCellIsASingleCalculation) {
  std::mt19937 random(26);
  std::string csv;
  for (const std::string &column : kColumns)
    csv += (csv.empty() ? "" : ",") + column;
  csv += "\n";
  std::vector<Expected> expected;
  std::vector<std::pair<std::vector<std::string>, Expected>> sample;
  int compared = 0, refused = 0;
  for (int i = 0; i < 300; ++i) {
    const Options request = RandomRequest(random);
    std::vector<std::string> args = Arguments(request);
    args.insert(args.begin(), "--compare");
    args.push_back("--format=json");
    const Outcome comparison = RunProgram(RC_CLI_PROGRAM, args);
    const std::string shown = testing::PrintToString(args);
    if (comparison.status != 0) {
      // The settings as given fail: the single calculation's error, exit 1.
      std::vector<std::string> single = Arguments(request);
      single.push_back("--format=json");
      const Outcome alone = RunProgram(RC_CLI_PROGRAM, single);
      EXPECT_EQ(comparison.status, 1) << shown << comparison.err;
      EXPECT_EQ(alone.status, 1) << shown;
      EXPECT_EQ(comparison.err, alone.err) << shown;
      EXPECT_EQ(comparison.out, "") << shown;
      ++refused;
      continue;
    }
    ++compared;
    const json table = json::parse(comparison.out);
    const std::string pair = table["compared"];
    for (const json &row : table["rows"]) {
      for (const json &cell : row["qualities"]) {
        for (const json &rate : row["rates"]) {
          const Options single = WithPair(request, pair, rate.get<int>(), cell["quality"]);
          csv += CsvRow(single);
          Expected e{shown + " " + pair + " " + std::to_string(rate.get<int>()) + " " +
                         cell["quality"].get<std::string>(),
                     CellAsSingle(cell)};
          if (expected.size() % 997 == 0) {
            std::vector<std::string> alone = Arguments(single);
            alone.push_back("--format=json");
            sample.emplace_back(alone, e);
          }
          expected.push_back(std::move(e));
        }
      }
    }
  }
  // Enough of both kinds that the table is not hollow.
  EXPECT_GT(compared, 250);
  EXPECT_GT(refused, 0);
  EXPECT_GT(expected.size(), 50000u);

  const Outcome batch = RunProgram(RC_CLI_PROGRAM, {"--batch=-", "--format=json"}, csv);
  std::istringstream lines(batch.out);
  std::string line;
  std::size_t index = 0;
  while (std::getline(lines, line)) {
    ASSERT_LT(index, expected.size());
    EXPECT_EQ(SingleAnswer(json::parse(line)), expected[index].answer) << expected[index].what;
    ++index;
  }
  EXPECT_EQ(index, expected.size()) << batch.err;

  for (const auto &[args, e] : sample) {
    const Outcome alone = RunProgram(RC_CLI_PROGRAM, args);
    if (e.answer.contains("error")) {
      EXPECT_EQ(alone.status, 1) << e.what;
      EXPECT_EQ(alone.err, e.answer["error"].get<std::string>() + "\n") << e.what;
    } else {
      EXPECT_EQ(alone.status, 0) << e.what;
      EXPECT_EQ(SingleAnswer(json::parse(alone.out)), e.answer) << e.what;
    }
  }
}

TEST(CompareProcess, WithBatchIsAUsageError) {
  const Outcome o = RunProgram(RC_CLI_PROGRAM, {"--compare", "--batch=-"}, "disk\n10\n");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_NE(o.err.find("--compare and --batch"), std::string::npos) << o.err;
}

} // namespace
