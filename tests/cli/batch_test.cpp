// A batch: CSV rows in, one JSON line per row out, with the row's first
// physical line; bad rows are reported and the others go on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>

#include "cli/batch.h"

#include "tests/cli/run_support.h"

namespace {

// Each line, its members in the order written.
std::vector<nlohmann::ordered_json> Lines(const std::string &out) {
  std::vector<nlohmann::ordered_json> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "unterminated line";
    lines.push_back(nlohmann::ordered_json::parse(out.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

// The same members, their order set aside.
nlohmann::json Plain(const nlohmann::ordered_json &json) {
  return nlohmann::json::parse(json.dump());
}

constexpr int kRows = 2000;

const char *const kOneCamera30 = R"([{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}])";

TEST(CliBatch, GoodBadQuotedAndEmptyCells) {
  const std::string csv = "cameras,alarm,modes,disk,days,hours,standard\n"                // 1
                          "4,\"1,2,4\",\"INTERLEAVED,DOUBLE,INTERLEAVED,NORMAL\",10,,,\n" // 2
                          "\n"                                                            // 3
                          ",,,,1,,\n"                                                     // 4
                          "1,,,0b101,,,\n"                                                // 5
                          ",,,\"1\n"                                                      // 6
                          "0\",,,\n"                                                      // 7
                          ",,,,\"1\",5,\r\n"                                              // 8
                          ",,,10,,,SECAM\n"                                               // 9
                          ",,,10\n"                                                       // 10
                          "\"a\"b,,,,,,\n"                                                // 11
                          ",,,,\"2\",,\"P\"\"AL\"\n"                                      // 12
                          ",,,,2,,pal\n";                                                 // 13
  const cli::TRunResult r = RunCli({"--batch=-"}, csv);
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "");
  const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), 10u) << r.Out;
  const auto camera = [](int n, const char *mode, bool alarm, const char *ips) {
    return nlohmann::json{{"camera", n}, {"mode", mode}, {"alarm", alarm}, {"ips", ips}};
  };
  EXPECT_EQ(Plain(lines[0]),
            (nlohmann::json{
                {"line", 2},
                {"days", "0"},
                {"hours", "1.7"},
                {"margin_hours", "0.1"},
                {"cameras",
                 {camera(1, "INTERLEAVED", true, "30"), camera(2, "DOUBLE", true, "15"),
                  camera(3, "INTERLEAVED", false, "7.5"), camera(4, "NORMAL", true, "7.5")}}}));
  EXPECT_EQ(Plain(lines[1]), (nlohmann::json{{"line", 4},
                                             {"disk_gb", "72"},
                                             {"margin_gb", "3.6"},
                                             {"cameras", nlohmann::json::parse(kOneCamera30)}}));
  EXPECT_EQ(Plain(lines[2]),
            (nlohmann::json{{"line", 5}, {"error", "'0b101' is not a valid integer value."}}));
  EXPECT_EQ(Plain(lines[3]),
            (nlohmann::json{{"line", 6}, {"error", "'1\n0' is not a valid integer value."}}));
  EXPECT_EQ(Plain(lines[4]), (nlohmann::json{{"line", 8},
                                             {"disk_gb", "87"},
                                             {"margin_gb", "4.4"},
                                             {"cameras", nlohmann::json::parse(kOneCamera30)}}));
  EXPECT_EQ(lines[5]["line"], 9);
  EXPECT_NE(lines[5]["error"].get<std::string>().find("'SECAM' for --standard"), std::string::npos)
      << lines[5];
  EXPECT_EQ(lines[6]["line"], 10);
  EXPECT_TRUE(lines[6].contains("error"));
  EXPECT_EQ(lines[7]["line"], 11);
  EXPECT_TRUE(lines[7].contains("error"));
  EXPECT_EQ(lines[8]["line"], 12);
  EXPECT_NE(lines[8]["error"].get<std::string>().find("'P\"AL'"), std::string::npos) << lines[8];
  // 2 days at PAL's 25 IPS: 700 x 48 x 3600 = 120.96 GB.
  EXPECT_EQ(lines[9]["line"], 13);
  EXPECT_EQ(lines[9]["disk_gb"], "120");
  for (const nlohmann::ordered_json &line : lines)
    EXPECT_EQ(line.begin().key(), "line");
}

TEST(CliBatch, TheCommandLinesSettingsAreTheDefaults) {
  const std::string csv = "days,standard,separator\n1,,\n1,NTSC,\n\"1,5\",,\",\"\n,,\n";
  const cli::TRunResult r = RunCli({"--batch=-", "--standard=PAL", "--disk=10"}, csv);
  const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), 4u) << r.Out;
  EXPECT_EQ(lines[0]["disk_gb"], "60"); // PAL: 700 x 86 400 = 60.48 GB
  EXPECT_EQ(lines[1]["disk_gb"], "72");
  EXPECT_EQ(lines[2]["margin_gb"], "4,5"); // 1.5 days PAL: 90.72 GB, margin 4.536
  EXPECT_EQ(lines[3]["hours"], "4");       // the command line's --disk=10 at PAL
  EXPECT_EQ(r.Status, 0);
}

// Every column holds a value other than the starting state's in some row,
// where it changes the answer: a column the reader dropped would show.
TEST(CliBatch, EveryOptionIsAColumn) {
  const std::string csv =
      "firmware,standard,audio,sampling,cameras,normal-rate,normal-quality,alarm-rate,"
      "alarm-quality,alarm,modes,disk,days,hours,separator\n"
      "1.44A,PAL,stereo,8K,4,,,18,Standard,\"1,2,3\",\"EXCLUSIVE,EXCLUSIVE,EXCLUSIVE,DOUBLE\","
      "100,,,\",\"\n"
      ",,mono,44K,5,20,Basic,,Basic,,,,\"1,5\",6,\",\"\n"
      ",,,,2,,,12,,1,DOUBLE,,1,,\n";
  const cli::TRunResult r = RunCli({"--batch=-"}, csv);
  EXPECT_EQ(r.Status, 0) << r.Out;
  const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), 3u) << r.Out;
  const auto camera = [](int n, const char *mode, bool alarm, const char *ips) {
    return nlohmann::json{{"camera", n}, {"mode", mode}, {"alarm", alarm}, {"ips", ips}};
  };
  // Three EXCLUSIVE alarms at 18 IPS ask 54, over PAL's 50: the recorder
  // takes 50, 16.67 each (at NTSC it would be 54). A Standard image on
  // 1.44A is 24 kB, stereo at 8K adds 16 kB/s: 1216 kB/s. 100 GB last
  // 82 236.8 s = 22.84 h, margin 5 % (1.44A) 1.14 h; written with ",".
  EXPECT_EQ(Plain(lines[0]),
            (nlohmann::json{
                {"line", 2},
                {"days", "0"},
                {"hours", "22,8"},
                {"margin_hours", "1,1"},
                {"cameras",
                 {camera(1, "EXCLUSIVE", true, "16,67"), camera(2, "EXCLUSIVE", true, "16,67"),
                  camera(3, "EXCLUSIVE", true, "16,67"), camera(4, "DOUBLE", false, "0")}}}));
  // No alarm: the normal 20 IPS over five cameras, 4 each; a Basic image on
  // 1.53A is 11 kB, mono at 44K adds 44: 264 kB/s. 1.5 days and 6 hours
  // are 42 h: 39.9168 GB, margin 20 % (Basic alarm quality on 1.53A) 7.98.
  EXPECT_EQ(
      Plain(lines[1]),
      (nlohmann::json{{"line", 3},
                      {"disk_gb", "39"},
                      {"margin_gb", "8"},
                      {"cameras",
                       {camera(1, "INTERLEAVED", false, "4"), camera(2, "INTERLEAVED", false, "4"),
                        camera(3, "INTERLEAVED", false, "4"), camera(4, "INTERLEAVED", false, "4"),
                        camera(5, "INTERLEAVED", false, "4")}}}));
  // One DOUBLE alarm: the alarm rate 12 as it is, two shares and one: 8 and
  // 4. 12 x 28 kB = 336 kB/s for a day: 29.0304 GB, margin 1.45.
  EXPECT_EQ(
      Plain(lines[2]),
      (nlohmann::json{
          {"line", 4},
          {"disk_gb", "29"},
          {"margin_gb", "1.5"},
          {"cameras", {camera(1, "DOUBLE", true, "8"), camera(2, "INTERLEAVED", false, "4")}}}));
}

TEST(CliBatch, HeaderErrorsAreUsageErrors) {
  for (const char *csv : {"", "\n\n", "disk,colour\n1,red\n", "disk,disk\n1,2\n", "\"disk\n"}) {
    SCOPED_TRACE(csv);
    const cli::TRunResult r = RunCli({"--batch=-"}, csv);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_TRUE(r.Err.starts_with("record-calculator: ")) << r.Err;
  }
}

// A file that cannot be read is an I/O error with the system's reason, not a
// usage error: no hint to --help.
TEST(CliBatch, AFileThatCannotBeReadSaysWhy) {
  const std::string folder = testing::TempDir();
  const struct {
    std::string path, reason;
  } cases[] = {
      {"/nonexistent/rows.csv", "No such file or directory"},
      {folder, "Is a directory"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    const cli::TRunResult r = RunCli({"--batch=" + c.path});
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err,
              "record-calculator: cannot read the batch file '" + c.path + "': " + c.reason + "\n");
  }
}

TEST(CliBatch, HeaderOnlyAndByteOrderMark) {
  const cli::TRunResult empty = RunCli({"--batch=-"}, "disk\n");
  EXPECT_EQ(empty.Status, 0);
  EXPECT_EQ(empty.Out, "");
  const cli::TRunResult bom = RunCli({"--batch=-"}, "\xEF\xBB\xBF"
                                                    "disk\n10");
  EXPECT_EQ(bom.Status, 0) << bom.Err;
  EXPECT_EQ(Lines(bom.Out).at(0)["line"], 2);
}

} // namespace

namespace {

TEST(CliBatch, LoneCarriageReturnEndsALine) {
  // The reader ends a row at a lone CR, so the line count does as well.
  const cli::TRunResult r = RunCli({"--batch=-"}, "disk\r10\r\"2\r0\"\r\n30\n");
  const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), 3u) << r.Out;
  EXPECT_EQ(lines[0]["line"], 2);
  EXPECT_EQ(lines[1]["line"], 3);
  EXPECT_EQ(lines[1]["error"], "'2\r0' is not a valid integer value.");
  EXPECT_EQ(lines[2]["line"], 5);
  EXPECT_EQ(lines[2]["hours"], "9.9"); // 30 000 000 kB / 840 kB/s = 9.92 h
}

TEST(CliBatch, AnEmptyHoursCellTakesTheCommandLinesHoursForDays) {
  // One camera at 30 IPS: 840 kB/s, 3.024 GB an hour.
  struct Case {
    const char *csv;
    const char *key;
    const char *value;
  };
  const Case cases[] = {
      // 3 days and the command line's 12 hours: 84 h, 254.016 GB.
      {"days\n3\n", "disk_gb", "254"},
      {"days,hours\n3,\n", "disk_gb", "254"},
      // The row's own hours: 3 days 1 hour, 73 h, 220.752 GB.
      {"days,hours\n3,1\n", "disk_gb", "220"},
      // The command line's 2 days and 12 hours: 60 h, 181.44 GB.
      {"days,hours\n,\n", "disk_gb", "181"},
      // The command line's 2 days, the row's 2 hours: 50 h, 151.2 GB.
      {"days,hours\n,2\n", "disk_gb", "151"},
      // A row that asks for a record time leaves the hours out: 10 GB, 3.3 h.
      {"disk\n10\n", "hours", "3.3"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.csv);
    const cli::TRunResult r = RunCli({"--batch=-", "--days=2", "--hours=12"}, c.csv);
    EXPECT_EQ(r.Status, 0) << r.Out;
    const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
    ASSERT_EQ(lines.size(), 1u) << r.Out;
    EXPECT_EQ(lines[0][c.key], c.value) << lines[0];
  }
}

TEST(CliBatch, ValuesBesideTheBatchAreCheckedBeforeAnyRow) {
  const std::vector<std::string> wrong[] = {
      {"--cameras=99"}, {"--standard=SECAM"}, {"--hours=24"},       {"--separator=5"},
      {"--alarm=17"},   {"--modes=FAST"},     {"--normal-rate=61"}, {"--alarm-rate=0"},
      {"--audio=loud"}, {"--firmware=2.0"},   {"--sampling=48K"},   {"--alarm-quality=Good"},
  };
  for (const std::vector<std::string> &args : wrong) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> all{"--batch=-"};
    all.insert(all.end(), args.begin(), args.end());
    const cli::TRunResult r = RunCli(all, "days\n1\n1\n");
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("'" + args[0].substr(args[0].find('=') + 1) + "'"), std::string::npos)
        << r.Err;
    EXPECT_NE(r.Err.find("Try 'record-calculator --help'"), std::string::npos) << r.Err;
  }
  // What needs the row stays with the row: 55 IPS is a rate for NTSC rows,
  // not for PAL ones; camera 3 is in use in a row of 4 cameras only.
  const cli::TRunResult rate = RunCli({"--batch=-", "--normal-rate=55", "--alarm=3"},
                                      "standard,cameras,days\nPAL,4,1\nNTSC,4,1\nNTSC,2,1\n");
  EXPECT_EQ(rate.Status, 1);
  const std::vector<nlohmann::ordered_json> lines = Lines(rate.Out);
  ASSERT_EQ(lines.size(), 3u) << rate.Out;
  EXPECT_NE(lines[0]["error"].get<std::string>().find("'55' for --normal-rate"), std::string::npos);
  EXPECT_FALSE(lines[1].contains("error")) << lines[1];
  EXPECT_NE(lines[2]["error"].get<std::string>().find("'3' for --alarm"), std::string::npos);
}

TEST(CliBatch, ARowThatIsNotCsvSaysWhyInWords) {
  const cli::TRunResult r = RunCli({"--batch=-"}, "disk\n\"1\"0\n10\n1\"0\n20\n\"30\n");
  EXPECT_EQ(r.Status, 1);
  const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), 5u) << r.Out;
  const std::string inside = "the row is not CSV: a quote stands where none may: a quoted cell "
                             "begins and ends with a quote and doubles every quote inside it";
  EXPECT_EQ(Plain(lines[0]), (nlohmann::json{{"line", 2}, {"error", inside}}));
  EXPECT_EQ(lines[1]["line"], 3);
  EXPECT_EQ(lines[1]["hours"], "3.3");
  EXPECT_EQ(Plain(lines[2]), (nlohmann::json{{"line", 4}, {"error", inside}}));
  EXPECT_EQ(lines[3]["line"], 5);
  EXPECT_EQ(
      Plain(lines[4]),
      (nlohmann::json{{"line", 6}, {"error", "the row is not CSV: a quoted cell is not closed"}}));
}

// A row may take 64 KiB with its line ends; a longer one is its own error,
// and reading goes on at the line after the one that crossed the limit.
TEST(CliBatch, ARowOverTheSizeLimitIsThatRowsError) {
  const std::string tooLong = "the row is not CSV: the row is longer than 65536 bytes (is a "
                              "quoted cell not closed?)";
  // A line that fits exactly: 65535 characters and its LF.
  const std::string fits = "10" + std::string(cli::kMaxRowBytes - 3, ' ');
  // An unclosed quote that would swallow what follows: after its first line
  // of 4 bytes, 2000 lines of 40; 4 + 40 x 1639 = 65 564 bytes cross the
  // limit on the 1639th of them.
  std::string open = "\"10\n";
  for (int i = 0; i < 2000; ++i)
    open += std::string(39, 'x') + "\n";
  const std::string csv =
      "disk\n" + fits + "\n" + std::string(100000, '1') + "\n20\n" + open + "30\n";
  const cli::TRunResult r = RunCli({"--batch=-"}, csv);
  EXPECT_EQ(r.Status, 1);
  const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
  ASSERT_GE(lines.size(), 5u) << r.Out.substr(0, 2000);
  // The line that fits is read whole (the reader drops the blanks around
  // a cell that is not quoted).
  EXPECT_EQ(lines[0]["line"], 2);
  EXPECT_EQ(lines[0]["hours"], "3.3");
  EXPECT_EQ(Plain(lines[1]), (nlohmann::json{{"line", 3}, {"error", tooLong}}));
  EXPECT_EQ(lines[2]["line"], 4);
  EXPECT_EQ(lines[2]["hours"], "6.6"); // 20 GB: 6.61 h
  EXPECT_EQ(Plain(lines[3]), (nlohmann::json{{"line", 5}, {"error", tooLong}}));
  // The lines of x after the limit are rows of their own, each an error;
  // the last row is read again as it should be.
  EXPECT_EQ(lines[4]["line"], 5 + 1639 + 1);
  EXPECT_EQ(lines.back()["line"], 5 + 2000 + 1);
  EXPECT_EQ(lines.back()["hours"], "9.9");
}

// Rows are answered as they are read: when row k's line is written, the
// reader has taken no more than the header and k rows, and each line is
// written on its own.
TEST(CliBatch, EachRowIsWrittenAsSoonAsItIsRead) {
  class TRows : public std::streambuf {
  public:
    int Served = 0; // lines handed out, the header first
  protected:
    int_type underflow() override {
      if (Served > kRows)
        return traits_type::eof();
      line_ = Served == 0 ? "days\n" : "1\n";
      ++Served;
      setg(line_.data(), line_.data(), line_.data() + line_.size());
      return traits_type::to_int_type(line_[0]);
    }

  private:
    std::string line_;
  };
  TRows rows;
  std::istream in(&rows);
  int written = 0;
  const cli::TRunResult r = cli::Run({"--batch=-"}, in, '.', [&](std::string_view lines) {
    ++written;
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1);
    EXPECT_LE(rows.Served, written + 1) << "row " << written;
    return 0;
  });
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(written, kRows);
}

TEST(CliBatch, AWriteErrorStopsTheBatch) {
  for (const int error : {EPIPE, ENOSPC}) {
    SCOPED_TRACE(error);
    std::istringstream in("days\n1\n2\n3\n");
    int written = 0;
    const cli::TRunResult r = cli::Run(
        {"--batch=-"}, in, '.', [&](std::string_view) { return ++written == 2 ? error : 0; });
    EXPECT_EQ(written, 2);
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(r.Err,
              error == EPIPE ? "" : "record-calculator: write error: No space left on device\n");
  }
}

} // namespace
