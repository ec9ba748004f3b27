// A batch: CSV rows in, one JSON line per row out, with the row's first
// physical line; bad rows are reported and the others go on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

TEST(CliBatch, EveryOptionIsAColumn) {
  const std::string csv =
      "firmware,standard,audio,sampling,cameras,normal-rate,normal-quality,alarm-rate,"
      "alarm-quality,alarm,modes,disk,days,hours,separator\n"
      "1.53A,NTSC,off,22K,1,30,High,60,High,,INTERLEAVED,10,,,.\n"
      ",,,,,,,,,,,,1,0,\n";
  const cli::TRunResult r = RunCli({"--batch=-"}, csv);
  EXPECT_EQ(r.Status, 0) << r.Out;
  const std::vector<nlohmann::ordered_json> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["hours"], "3.3");
  EXPECT_EQ(lines[1]["disk_gb"], "72");
}

TEST(CliBatch, HeaderErrorsAreUsageErrors) {
  for (const char *csv : {"", "\n\n", "disk,colour\n1,red\n", "disk,disk\n1,2\n", "\"disk\n"}) {
    SCOPED_TRACE(csv);
    const cli::TRunResult r = RunCli({"--batch=-"}, csv);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_TRUE(r.Err.starts_with("record-calculator: ")) << r.Err;
  }
  const cli::TRunResult missing = RunCli({"--batch=/nonexistent/rows.csv"});
  EXPECT_EQ(missing.Status, 2);
  EXPECT_NE(missing.Err.find("/nonexistent/rows.csv"), std::string::npos);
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

} // namespace
