// The installed program in its own process: exit status, standard output
// and error, standard input for "--batch=-", and no Qt among its libraries.

#include <gtest/gtest.h>

#include "tests/cli/process_support.h"

namespace {

TEST(CliProcess, ExitStatusAndStreams) {
  const Outcome ok = RunProgram(RC_CLI_PROGRAM, {"--disk=10", "--format=json"});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(
      ok.out,
      R"({"days":"0","hours":"3.3","margin_hours":"0.2","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"
      "\n");
  EXPECT_EQ(ok.err, "");

  const Outcome calculation = RunProgram(RC_CLI_PROGRAM, {"--disk=0b101"});
  EXPECT_EQ(calculation.status, 1);
  EXPECT_EQ(calculation.out, "");
  EXPECT_EQ(calculation.err, "'0b101' is not a valid integer value.\n");

  const Outcome usage = RunProgram(RC_CLI_PROGRAM, {"--standard=SECAM", "--disk=1"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("'SECAM' for --standard"), std::string::npos) << usage.err;

  const Outcome help = RunProgram(RC_CLI_PROGRAM, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: record-calculator")) << help.out;
}

TEST(CliProcess, BatchFromStandardInputAndFromAFile) {
  const std::string csv = "days,disk\n1,\n,x\n";
  const std::string expected =
      R"({"line":2,"disk_gb":"72","margin_gb":"3.6","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"
      "\n"
      R"({"line":3,"error":"'x' is not a valid integer value."})"
      "\n";
  const Outcome piped = RunProgram(RC_CLI_PROGRAM, {"--batch=-"}, csv);
  EXPECT_EQ(piped.status, 1);
  EXPECT_EQ(piped.out, expected);
  EXPECT_EQ(piped.err, "");

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rows-" + std::to_string(::getpid()) + ".csv");
  std::ofstream(file, std::ios::binary) << csv;
  const Outcome fromFile = RunProgram(RC_CLI_PROGRAM, {"--batch=" + file.string()});
  std::filesystem::remove(file);
  EXPECT_EQ(fromFile.status, 1);
  EXPECT_EQ(fromFile.out, expected);
}

TEST(CliProcess, TextFormatTakesTheLocalesSeparator) {
  // C.UTF-8 is always there and writes a full stop; an unknown locale falls
  // back to the full stop as well.
  for (const char *environment : {"LC_ALL=C.UTF-8", "LC_ALL=xx_YY.UTF-8"}) {
    const Outcome o = RunProgram(RC_CLI_PROGRAM, {"--days=1.5"}, "", environment);
    EXPECT_EQ(o.status, 0) << environment << o.err;
    EXPECT_NE(o.out.find("108 GB(s) [+/- 5.4 GB(s)]"), std::string::npos) << o.out;
  }
}

// A locale compiled for the test alone (localedef, from the locales
// package's sources), so the test does not depend on the machine's own.
TEST(CliProcess, TextFormatTakesACompiledLocalesSeparator) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("record-calculator-locales-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // glibc's separators, which are not always Qt's: fr_CH writes a full stop.
  const std::pair<const char *, const char *> cases[] = {{"de_DE", "108 GB(s) [+/- 5,4 GB(s)]"},
                                                         {"fr_CH", "108 GB(s) [+/- 5.4 GB(s)]"}};
  for (const auto &[locale, answer] : cases) {
    SCOPED_TRACE(locale);
    const std::string name = std::string(locale) + ".UTF-8";
    const Outcome compiled =
        RunProgram("localedef", {"-i", locale, "-f", "UTF-8", (dir / name).string()});
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    const std::string typed = std::string(answer).find(',') != std::string::npos ? "1,5" : "1.5";
    const Outcome o = RunProgram(RC_CLI_PROGRAM, {"--days=" + typed}, "",
                                 "LOCPATH=" + Quoted(dir.string()) + " LC_ALL=" + name);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find(answer), std::string::npos) << o.out;
    // JSON keeps the full stop whatever the locale.
    const Outcome json = RunProgram(RC_CLI_PROGRAM, {"--days=1.5", "--format=json"}, "",
                                    "LOCPATH=" + Quoted(dir.string()) + " LC_ALL=" + name);
    EXPECT_NE(json.out.find(R"("margin_gb":"5.4")"), std::string::npos) << json.out;
  }
  std::filesystem::remove_all(dir);
}

TEST(CliProcess, NeedsNoQt) {
  const Outcome o = RunProgram(RC_READELF, {"-d", RC_CLI_PROGRAM});
  ASSERT_EQ(o.status, 0) << o.err;
  ASSERT_NE(o.out.find("(NEEDED)"), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("Qt"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("libcsv"), std::string::npos) << o.out;
}

} // namespace
