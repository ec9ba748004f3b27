// --compare's options in-process: which combinations are usage errors, the
// calculation's error before any comparison, and the separator of the text.

#include <gtest/gtest.h>

#include "tests/cli/run_support.h"

namespace {

using Args = std::vector<std::string>;

TEST(CliCompare, UsageErrorsNameTheOptions) {
  struct Case {
    Args args;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {{"--compare", "--batch=-"}, {"--compare", "--batch"}},
      {{"--need-days=30", "--disk=10"}, {"--need-days='30'", "--compare"}},
      {{"--need-gb=", "--days=1"}, {"--need-gb=''", "--compare"}},
      {{"--compare", "--disk=10", "--need-gb=100"}, {"--need-gb", "--days"}},
      {{"--compare", "--days=1", "--need-days=1"}, {"--need-days", "--disk"}},
      {{"--compare", "--disk=10", "--need-hours=3"}, {"--need-hours", "--need-days"}},
      {{"--compare", "--disk=10", "--need-days=1", "--need-gb=1"}, {"--need-gb", "--need-days"}},
      {{"--compare", "--disk=10", "--need-days=x"}, {"--need-days", "'x'"}},
      {{"--compare", "--disk=10", "--need-days="}, {"--need-days", "''"}},
      {{"--compare", "--disk=10", "--need-days=100000"}, {"--need-days", "'100000'", "99999"}},
      {{"--compare", "--disk=10", "--need-days=1", "--need-hours=24"}, {"--need-hours", "'24'"}},
      {{"--compare", "--days=1", "--need-gb=-1"}, {"--need-gb", "'-1'"}},
      {{"--compare", "--days=1", "--need-gb=2147483648"}, {"--need-gb", "'2147483648'"}},
      {{"--compare", "--disk=10", "--need-days=1", "--need-days=2"}, {"--need-days"}},
      {{"--compare", "--standard=SECAM", "--disk=1"}, {"--standard", "'SECAM'"}},
      {{"--compare"}, {"--disk", "--days"}},
      {{"--compare", "--disk=1", "--format=xml"}, {"--format", "'xml'"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const cli::TRunResult r = RunCli(c.args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_TRUE(r.Err.starts_with("record-calculator: ")) << r.Err;
    for (const std::string &part : c.named)
      EXPECT_NE(r.Err.find(part), std::string::npos) << part << " in " << r.Err;
  }
}

// The settings as given are calculated first, as the window's Calculate
// does: their error is the run's, and nothing is compared.
TEST(CliCompare, TheSettingsAsGivenFailFirst) {
  const cli::TRunResult none = RunCli({"--compare", "--normal-rate=none", "--disk=10"});
  EXPECT_EQ(none.Status, 1);
  EXPECT_EQ(none.Out, "");
  EXPECT_EQ(none.Err, "record-calculator: Floating point division by zero.\n");
  const cli::TRunResult typed = RunCli({"--compare", "--disk=abc", "--need-days=1"});
  EXPECT_EQ(typed.Status, 1);
  EXPECT_EQ(typed.Err, "record-calculator: 'abc' is not a valid integer value.\n");
}

// One camera, 1 day at High: r x 28 x 86400 / 1e6 = r x 2.4192 GB; 29 IPS
// gives 70.1568 GB shown 70 [+/- 3.5], at worst 73.5 over a 73 GB need.
TEST(CliCompare, TextTakesTheUsersSeparatorJsonAFullStop) {
  const cli::TRunResult text = RunCli({"--compare", "--days=1", "--need-gb=73"}, "", ',');
  EXPECT_EQ(text.Status, 0) << text.Err;
  const auto line = [&text](const std::string &start) {
    const std::size_t at = text.Out.find("\n" + start);
    return at == std::string::npos ? "" : text.Out.substr(at + 1, text.Out.find('\n', at + 1) - at);
  };
  // High, the second column: 28 IPS (67.7376 GB, 67 [+/- 3.4], 70.4) is the best.
  EXPECT_NE(line("29 IPS").find("  70 GB(s) [+/- 3,5 GB(s)]  "), std::string::npos) << text.Out;
  EXPECT_NE(line("28 IPS").find("  67 GB(s) [+/- 3,4 GB(s)] *  "), std::string::npos) << text.Out;
  EXPECT_NE(text.Out.find("\nNeed      At most 73 GB(s)\n"), std::string::npos) << text.Out;
  const cli::TRunResult json = RunCli({"--compare", "--days=1", "--format=json"}, "", ',');
  EXPECT_NE(json.Out.find(R"("disk_gb":"70","margin_gb":"3.5")"), std::string::npos) << json.Out;
  EXPECT_NE(json.Out.find(R"("need":null)"), std::string::npos) << json.Out;
}

} // namespace
