// One request on the command line: its options, its texts and its exit
// status. Expected texts from the rules by hand: the starting state records
// 30 images of 28 kB a second (840 kB/s).

#include <gtest/gtest.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "cli/request.h"
#include "tests/cli/run_support.h"

namespace {

using Args = std::vector<std::string>;

// Returns a value, so it can use EXPECT but not ASSERT. After a failed run it still goes on to
// parse, and the empty output makes parse throw, which ends the calling test as a failure.
nlohmann::json JsonOf(const Args &args) {
  const cli::TRunResult r = RunCli(args);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  return nlohmann::json::parse(r.Out);
}

// The answer by hand: 10 GB is 10 000 000 kB, at 840 kB/s 11 905 s or 3.307 h, shown as 3.3. The
// margin is 5 % of that, 0.165 h, shown as 0.2.
TEST(CliRun, StartingStateRecordTimeAsText) {
  const cli::TRunResult r = RunCli({"--disk=10"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "");
  // The whole text is compared, so the column widths, the order of the lines and the empty line
  // before the camera table are all fixed here.
  EXPECT_EQ(r.Out, "Firmware               1.53A & Up\n"
                   "TV standard            NTSC\n"
                   "Audio                  off\n"
                   "Cameras                1\n"
                   "Normal record rate     30 IPS\n"
                   "Normal record quality  High\n"
                   "Alarm record rate      60 IPS\n"
                   "Alarm record quality   High\n"
                   "Rate and quality used  Normal\n"
                   "Question               Record time of a 10 GB disk\n"
                   "Answer                 0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)]\n"
                   "\n"
                   "CAM NO.  Alarm Record Mode  Alarm Active  IPS\n"
                   "CAM1     INTERLEAVED        No            30\n");
}

// Both sides are parsed before they are compared, so the order of keys and the spacing do not
// count. The figures are JSON strings, so "4" and "4.0" would differ.
TEST(CliRun, JsonAnswers) {
  struct Case {
    Args args;
    const char *json;
  };
  // Disk sizes are cut to whole GB, margins rounded to one decimal: a day is 840 x 86 400 = 72.576
  // GB, giving "72" and, at 5 %, 3.6288 or "3.6". Above the limit the size becomes "> 30000000",
  // but the margin still comes from the full 72 576 000 GB. The last case splits its literal after
  // \xAB because a hexadecimal escape would take the 5 that follows as one more digit.
  const Case cases[] = {
      {{"--disk=10", "--format=json"},
       R"({"days":"0","hours":"3.3","margin_hours":"0.2","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
      // The field's own reading: "$A" is hexadecimal 10.
      {{"--disk=$A", "--format=JSON"},
       R"({"days":"0","hours":"3.3","margin_hours":"0.2","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
      {{"--days=1", "--format=json"},
       R"({"disk_gb":"72","margin_gb":"3.6","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
      // 1 day 5 hours: 840 x 29 x 3600 = 87.696 GB.
      {{"--days=1", "--hours=5", "--format=json"},
       R"({"disk_gb":"87","margin_gb":"4.4","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
      {{"--days=1000000", "--format=json"},
       R"({"disk_gb":"> 30000000","margin_gb":"3628800","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
      // Alarms on 1, 2, 4: the alarm pair, 1680 kB/s; 60 IPS shared 30, 15, 7.5, 7.5.
      {{"--cameras=4", "--alarm=1,2,4", "--modes=interleaved,Double,INTERLEAVED,normal",
        "--disk=10", "--format=json"},
       R"({"days":"0","hours":"1.7","margin_hours":"0.1","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":true,"ips":"30"},{"camera":2,"mode":"DOUBLE","alarm":true,"ips":"15"},{"camera":3,"mode":"INTERLEAVED","alarm":false,"ips":"7.5"},{"camera":4,"mode":"NORMAL","alarm":true,"ips":"7.5"}]})"},
      // PAL starts at 25 IPS: 700 kB/s, 3.968 h.
      {{"--standard=pal", "--disk=10", "--format=json"},
       R"({"days":"0","hours":"4","margin_hours":"0.2","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"25"}]})"},
      // Basic alarm quality on 1.53A: a 20 % margin of 72.576.
      {{"--alarm-quality=basic", "--days=1", "--format=json"},
       R"({"disk_gb":"72","margin_gb":"14.5","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
      {{"--days=1,5", "--separator=,", "--format=json"},
       R"({"disk_gb":"108","margin_gb":"5,4","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
      {{"--days=1\xD9\xAB"
        "5",
        "--separator=\xD9\xAB", "--format=json"},
       R"({"disk_gb":"108","margin_gb":"5٫4","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(JsonOf(c.args), nlohmann::json::parse(c.json));
  }
}

// The third argument of RunCli stands for the separator of the user's locale. Text output reads
// and writes numbers with it; JSON ignores it, and takes another separator than the full stop from
// --separator, as JsonAnswers shows.
TEST(CliRun, TextUsesTheUsersSeparatorJsonAFullStop) {
  const cli::TRunResult text = RunCli({"--days=1,5"}, "", ',');
  EXPECT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("Answer                 108 GB(s) [+/- 5,4 GB(s)]\n"), std::string::npos)
      << text.Out;
  // The question repeats the days with the same separator, and hours that were not given count as
  // 0.
  EXPECT_NE(text.Out.find("Question               Disk size for 1,5 Day(s) 0 Hr(s)\n"),
            std::string::npos);
  // The days are read with the separator the output uses.
  const cli::TRunResult json = RunCli({"--days=1,5", "--format=json"}, "", ',');
  // A number that cannot be read is a calculation error, status 1, and not a usage error, status
  // 2.
  EXPECT_EQ(json.Status, 1);
  EXPECT_EQ(json.Err, "record-calculator: '1,5' is not a valid floating point value.\n");
  EXPECT_EQ(json.Out, "");
  EXPECT_EQ(JsonOf({"--days=1.5", "--format=json"})["margin_gb"], "5.4");
}

// These requests are well formed as options, but a value cannot be read or the calculation fails.
// That is status 1, with a single line of message and no hint about --help.
TEST(CliRun, CalculationErrorsShowTheMessageBoxText) {
  struct Case {
    Args args;
    const char *err;
  };
  // Blanks around a number are not trimmed, and the message quotes them. With nothing recorded the
  // rate is 0 kB/s, so the disk size decides the error: 10 / 0 is a division by zero, 0 / 0 an
  // invalid operation. --format=json does not change the form of an error, which stays plain text.
  const Case cases[] = {
      {{"--disk=0b101"}, "'0b101' is not a valid integer value."},
      {{"--disk= 10 "}, "' 10 ' is not a valid integer value."},
      {{"--disk="}, "'' is not a valid integer value."},
      {{"--disk=-1"}, "'-1' is not a valid disk size: it must not be negative."},
      // Quoted as typed: "$FFFFFFFF" reads as -1, "-1.50" as -1.5.
      {{"--disk=$FFFFFFFF"}, "'$FFFFFFFF' is not a valid disk size: it must not be negative."},
      {{"--days=-1"}, "'-1' is not a valid number of days: it must not be negative."},
      {{"--days=-1.50"}, "'-1.50' is not a valid number of days: it must not be negative."},
      {{"--days=1e999"}, "Floating point overflow."},
      {{"--days=abc", "--format=json"}, "'abc' is not a valid floating point value."},
      // No normal rate, no alarm: nothing is recorded.
      {{"--normal-rate=none", "--disk=10"}, "Floating point division by zero."},
      {{"--normal-rate=NONE", "--disk=0"}, "Invalid floating point operation."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const cli::TRunResult r = RunCli(c.args);
    EXPECT_EQ(r.Status, 1);
    // No part of an answer may come out before the error, so a script reading standard output gets
    // nothing.
    EXPECT_EQ(r.Out, "");
    // The program's name as every GNU tool's message has it, then the
    // message box's text unchanged.
    EXPECT_EQ(r.Err, std::string("record-calculator: ") + c.err + "\n");
  }
}

// Requests refused for their options, with status 2. The cases list fragments and not whole
// messages, so the wording may change as long as the option and the value as typed stay in it.
TEST(CliRun, UsageErrorsNameTheOptionAndTheValue) {
  struct Case {
    Args args;
    std::vector<std::string> named; // what the message must contain
  };
  // Some limits depend on another option: the highest rate is 60 for NTSC but 50 for PAL, a camera
  // with an alarm must be in use, and --hours goes with --days, not with --disk. A separator is
  // judged by its character and not by its length in bytes: U+0663, a digit, is refused here,
  // while the equally long U+066B is accepted in JsonAnswers.
  const Case cases[] = {
      {{"--disk=1", "--days=2"}, {"--disk='1'", "--days='2'"}},
      {{}, {"--disk", "--days"}},
      {{"--standard=SECAM", "--disk=1"}, {"--standard", "'SECAM'", "NTSC or PAL"}},
      {{"--firmware=2.0", "--disk=1"}, {"--firmware", "'2.0'"}},
      {{"--audio=loud", "--disk=1"}, {"--audio", "'loud'"}},
      {{"--sampling=48K", "--disk=1"}, {"--sampling", "'48K'"}},
      {{"--cameras=17", "--disk=1"}, {"--cameras", "'17'"}},
      {{"--cameras=0", "--disk=1"}, {"--cameras", "'0'"}},
      {{"--normal-rate=61", "--disk=1"}, {"--normal-rate", "'61'", "60"}},
      {{"--standard=PAL", "--normal-rate=51", "--disk=1"}, {"--normal-rate", "'51'", "50"}},
      {{"--standard=PAL", "--alarm-rate=60", "--disk=1"}, {"--alarm-rate", "'60'"}},
      {{"--alarm-rate=0", "--disk=1"}, {"--alarm-rate", "'0'"}},
      {{"--normal-quality=Good", "--disk=1"}, {"--normal-quality", "'Good'"}},
      {{"--alarm-quality=", "--disk=1"}, {"--alarm-quality", "''"}},
      {{"--cameras=2", "--alarm=3", "--disk=1"}, {"--alarm", "'3'", "not in use"}},
      {{"--alarm=1,x", "--disk=1"}, {"--alarm", "'1,x'"}},
      {{"--cameras=2", "--modes=NORMAL,DOUBLE,NORMAL", "--disk=1"},
       {"--modes", "'NORMAL,DOUBLE,NORMAL'", "3 modes for 2 cameras"}},
      {{"--modes=FAST", "--disk=1"}, {"--modes", "'FAST'"}},
      {{"--hours=24", "--days=1"}, {"--hours", "'24'"}},
      {{"--hours=1", "--disk=1"}, {"--hours", "'1'"}},
      {{"--separator=ab", "--days=1"}, {"--separator", "'ab'"}},
      {{"--separator= ", "--days=1"}, {"--separator", "' '"}},
      // Characters that would change the number: "5" would make one day's
      // margin "356", "e" "5e4", "-" "3-6", U+200E "3\u200E6" look like 36.
      {{"--separator=5", "--days=1"}, {"--separator", "'5'"}},
      {{"--separator=\u0663", "--days=1"}, {"--separator", "'\u0663'"}},
      {{"--separator=e", "--days=1"}, {"--separator", "'e'"}},
      {{"--separator=E", "--days=1"}, {"--separator", "'E'"}},
      {{"--separator=-", "--days=1"}, {"--separator", "'-'"}},
      {{"--separator=+", "--days=1"}, {"--separator", "'+'"}},
      {{"--separator=\u200E", "--days=1"}, {"--separator", "'\u200E'"}},
      {{"--separator=\u0301", "--days=1"}, {"--separator", "'\u0301'"}},
      {{"--separator=\t", "--days=1"}, {"--separator", "'\t'"}},
      {{"--format=xml", "--disk=1"}, {"--format", "'xml'"}},
      {{"--colour=red", "--disk=1"}, {"--colour=red"}},
      {{"--disk=1", "extra"}, {"extra"}},
      {{"--disk=1", "--disk=2"}, {"--disk"}},
      {{"--batch=-", "--format=text"}, {"--format", "'text'"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const cli::TRunResult r = RunCli(c.args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    // Calculation errors begin with the same prefix, so the status is what tells the two kinds
    // apart.
    EXPECT_TRUE(r.Err.starts_with("record-calculator: ")) << r.Err;
    for (const std::string &part : c.named)
      EXPECT_NE(r.Err.find(part), std::string::npos) << part << " in " << r.Err;
  }
}

TEST(CliRun, AnOptionGivenTwiceIsOneMessageWhateverItsForm) {
  // An empty value counts as given: "--disk=" followed by "--disk=2" is a repetition, although the
  // first left no text behind. The forms "--disk=1" and "--disk", "1" count as the same option.
  const Args cases[] = {
      {"--disk=1", "--disk=2"},    {"--disk=", "--disk=2"},     {"--disk=1", "--disk="},
      {"--disk", "1", "--disk=2"}, {"--disk=1", "--disk", "2"}, {"--disk=", "--disk", "2"},
      {"--disk=", "--disk="},
  };
  for (const Args &args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const cli::TRunResult r = RunCli(args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    // Compared whole, to show that the repetition is the one thing reported: the empty value in
    // some cases must not add a message of its own.
    EXPECT_EQ(r.Err, "record-calculator: --disk is given more than once\n"
                     "Try 'record-calculator --help' for more information.\n");
  }
  // The same rule for an option without a value, for two forms mixed and for --batch. Args is
  // spelled out because the loop cannot deduce a type from bare nested braces.
  for (const Args &args : {Args{"--help", "--help"}, Args{"--format=json", "--format", "text"},
                           Args{"--batch=-", "--batch="}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const cli::TRunResult r = RunCli(args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Err.find("is given more than once"), std::string::npos) << r.Err;
  }
}

// An equals sign with nothing after it is refused as well, so the check must look for the sign and
// not for a value that is not empty.
TEST(CliRun, HelpAndVersionTakeNoValue) {
  for (const char *arg : {"--help=yes", "--help=", "--version=", "--version=1"}) {
    SCOPED_TRACE(arg);
    const cli::TRunResult r = RunCli({arg});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    // The message names the option without its value: "--help=yes" is cut at the equals sign to
    // "--help".
    const std::string name = std::string(arg).substr(0, std::string(arg).find('='));
    EXPECT_EQ(r.Err, "record-calculator: option '" + name +
                         "' doesn't allow an argument\n"
                         "Try 'record-calculator --help' for more information.\n");
  }
}

// The output cannot be written: the system's reason and status 3; a reader
// that has gone (EPIPE, as under "| head") ends the run without a word.
TEST(CliRun, WriteErrors) {
  struct Case {
    Args args;
    int error;
    const char *err;
  };
  const Case cases[] = {
      {{"--disk=10"}, ENOSPC, "record-calculator: write error: No space left on device\n"},
      {{"--help"}, EIO, "record-calculator: write error: Input/output error\n"},
      {{"--disk=10"}, EPIPE, ""},
      {{"--version"}, EPIPE, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::istringstream in;
    int writes = 0;
    // Stands in for standard output: it takes no text, counts the call and returns the errno value
    // of the case as its failure.
    const cli::TRunResult r = cli::Run(c.args, in, '.', [&](std::string_view) {
      ++writes;
      return c.error;
    });
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(r.Err, c.err);
    // The first failure is final: the write is not tried again, and no further text is sent after
    // it.
    EXPECT_EQ(writes, 1);
  }
}

// Firmware names are accepted in a short and a long form, and both must give the same answer.
TEST(CliRun, FirmwareAndListTextsIgnoreCase) {
  // 1.44A: a "High" image is smaller, so the same disk lasts longer.
  const auto old144 = JsonOf({"--firmware=1.44a", "--disk=10", "--format=json"});
  const auto long153 = JsonOf({"--firmware=1.53A & UP", "--disk=10", "--format=json"});
  const auto short153 = JsonOf({"--firmware=1.53a", "--disk=10", "--format=json"});
  EXPECT_EQ(long153, short153);
  // Guards the comparison above, which would also hold if --firmware were ignored: another
  // firmware has to change the answer.
  EXPECT_NE(old144, short153);
  EXPECT_EQ(JsonOf({"--standard=nTsC", "--disk=10", "--format=json"})["hours"], "3.3");
}

TEST(CliRun, HelpAndVersion) {
  const cli::TRunResult help = RunCli({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.starts_with("Usage: record-calculator ")) << help.Out;
  // The names come from the program's own list, so an option added to kRequestOptions fails here
  // until the help shows it, followed by an equals sign.
  for (std::string_view option : cli::kRequestOptions)
    EXPECT_NE(help.Out.find("--" + std::string(option) + "="), std::string::npos) << option;
  EXPECT_EQ(help.Err, "");
  const cli::TRunResult version = RunCli({"--version"});
  EXPECT_EQ(version.Status, 0);
  // Only the first line is fixed; what follows it may change freely.
  EXPECT_TRUE(version.Out.starts_with("record-calculator (Record Calculator) 1.03\n"))
      << version.Out;
}

} // namespace
